/*
 * Fetches the two guest data assets by name from an asset store and hands their text to the
 * parsers. The load functions do this once on the shared resource store, while the read functions
 * take any store.
 */
#include "poker_guest_data_assets.h"

#include "club_image_cache.h"

#include <mutex>
#include <string_view>

namespace {

std::string dataAssetText(const ClubAssetStore& store, const QString& name) {
    const std::optional<QByteArray> bytes = store.dataAsset(name);
    // A missing asset becomes an empty text, which the parsers turn into an empty map.
    if (!bytes) {
        return {};
    }
    return bytes->toStdString();
}

const ClubResourceAssets& resources() {
    static const ClubResourceAssets store;
    return store;
}

} // namespace

PokerGuestHeadMotionLibrary readHeadMotionLibrary(const ClubAssetStore& store) {
    return parseHeadMotionLibrary(dataAssetText(store, QStringLiteral("poker-head-motion")));
}

PokerGuestMouthLandmarks readMouthLandmarks(const ClubAssetStore& store) {
    return parseMouthLandmarks(dataAssetText(store, QStringLiteral("poker-mouth-landmarks")));
}

const PokerGuestHeadMotionLibrary& loadHeadMotionLibrary() {
    static std::once_flag once;
    static PokerGuestHeadMotionLibrary library;
    // Callers that arrive during the first read wait for it, and nothing writes the map
    // afterwards, so the returned reference stays valid.
    std::call_once(once, [] { library = readHeadMotionLibrary(resources()); });
    return library;
}

const PokerGuestMouthLandmarks& loadMouthLandmarks() {
    static std::once_flag once;
    static PokerGuestMouthLandmarks landmarks;
    std::call_once(once, [] { landmarks = readMouthLandmarks(resources()); });
    return landmarks;
}
