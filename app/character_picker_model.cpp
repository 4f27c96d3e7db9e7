/*
 * Joins the picker's geometry, the roster and app storage into the values the view binds to.
 * Whatever alters the picture emits viewChanged, and the constructor's own connection to it
 * rebuilds the cells. The page position is kept as a character index, not a page number, so a new
 * page size still shows the page holding that character. A resize or the end of name editing goes
 * through observePageSize(), which applies a new page size only when the one in use differs from
 * the last observed.
 */
#include "character_picker_model.h"

#include "app_storage.h"
#include "club_image_cache.h"
#include "club_member.h"
#include "club_text.h"
#include "reduce_motion.h"
#include "text_prefix.h"

#include <QHash>
#include <algorithm>

namespace {

int rosterCount() {
    return static_cast<int>(ClubMember::roster().size());
}

QString memberText(const std::string& resource) {
    return clubText(QString::fromStdString(resource));
}

// Position in the roster, or none for an empty or unknown id; chooseAvatar() uses it as the test
// of whether an id may be stored.
std::optional<int> rosterIndex(const QString& id) {
    const auto& roster = ClubMember::roster();
    const std::string wanted = id.toStdString();
    const auto found = std::find_if(roster.begin(), roster.end(),
                                    [&](const ClubMember& member) { return member.id == wanted; });
    if (id.isEmpty() || found == roster.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - roster.begin());
}

// Whether a hall figure exists; bundled artwork does not change while the program runs, and resizing
// asks again for every shown cell.
bool hasArtwork(const QString& name) {
    static QHash<QString, bool> known;
    const auto found = known.constFind(name);
    if (found != known.constEnd()) {
        return found.value();
    }
    const bool exists = clubImageInfo(name).has_value();
    // Misses are remembered too, so a character without a figure costs one lookup.
    known.insert(name, exists);
    return exists;
}

} // namespace

CharacterPickerModel::CharacterPickerModel(QObject* parent)
    : CharacterPickerModel(AppStorage::shared(), parent) {}

CharacterPickerModel::CharacterPickerModel(AppStorage& appStorage, QObject* parent)
    : QObject(parent)
    , storage(appStorage) {
    connect(&storage, &AppStorage::avatarChanged, this, [this] {
        // The cells carry the selected flag, so a new avatar has to reach viewChanged as well.
        emit avatarChanged();
        emit viewChanged();
    });
    connect(&storage, &AppStorage::playerNameChanged, this, [this] {
        // The cut comes before the signal, so listeners are told after the limit has been applied.
        limitPlayerName();
        emit playerNameChanged();
    });
    connect(&ReduceMotion::shared(), &ReduceMotion::enabledChanged, this,
            &CharacterPickerModel::motionChanged);
    // Every change of what the view draws reaches the cells as well.
    connect(this, &CharacterPickerModel::viewChanged, this, [this] { shownCells.update(makeCells()); });
    // Nothing has emitted viewChanged yet, so the first cells are made by hand. With the width
    // still 0 the page size is 2.
    shownCells.update(makeCells());
}

void CharacterPickerModel::setEditingName(bool value) {
    if (value == editing) {
        return;
    }
    editing = value;
    emit editingNameChanged();
    // Runs after the flag has changed, because pageSize() depends on it: with editing over it
    // returns the fitting size again, which may differ from the one held during editing.
    observePageSize();
    emit viewChanged();
}

void CharacterPickerModel::followHorizontalLayout(bool sideBySideCondition) {
    // Typing can change the lobby's shape, for instance through an on-screen keyboard; the choice
    // made before editing stays until a call after it.
    if (editing || horizontal == sideBySideCondition) {
        return;
    }
    horizontal = sideBySideCondition;
    emit horizontalLobbyChanged();
}

void CharacterPickerModel::setPickerWidth(double value) {
    resize(value, layout.height);
}

void CharacterPickerModel::setPickerHeight(double value) {
    resize(layout.width, value);
}

void CharacterPickerModel::resize(double width, double height) {
    if (width == layout.width && height == layout.height) {
        return;
    }
    // Builds the whole layout anew, so the bands always match the current width and height.
    layout = CharacterPickerLayout::make(width, height);
    observePageSize();
    emit viewChanged();
}

int CharacterPickerModel::pageSize() const {
    // Holds the page steady while the name is edited. Before any size has been applied there is
    // nothing to hold, and the fitting size is used.
    if (editing && appliedPageSize > 0) {
        return appliedPageSize;
    }
    return layout.fittingPageSize();
}

int CharacterPickerModel::pageCount() const {
    return CharacterPickerLayout::pageCount(rosterCount(), pageSize());
}

int CharacterPickerModel::shownPage() const {
    return CharacterPickerLayout::shownPage(index, pageSize(), rosterCount());
}

QString CharacterPickerModel::pageLabel() const {
    return clubText(QStringLiteral("%1 / %2"),
                    {QString::number(shownPage() + 1), QString::number(pageCount())});
}

QString CharacterPickerModel::pageAccessibleName() const {
    return clubText(QStringLiteral("Страница %1 из %2"),
                    {QString::number(shownPage() + 1), QString::number(pageCount())});
}

double CharacterPickerModel::cellWidth() const {
    const int first = shownPage() * pageSize();
    // The last page may be short, and its cells share the full width: with 10 characters by 4,
    // page index 2 starts at 8 and shows 2, each half the width.
    const int shown = std::min(rosterCount(), first + pageSize()) - first;
    return shown > 0 ? layout.width / shown : layout.width;
}

double CharacterPickerModel::captionInset() const {
    // A cell 150 wide gets 10.5; from about 186 on the inset stays at 13.
    return std::min(0.07 * cellWidth(), 13.0);
}

double CharacterPickerModel::portraitSize() const {
    // A cell 100 wide allows 66 and one 120 wide the full 74, unless the figure band is lower.
    return std::min(figureBand(), std::min(0.66 * cellWidth(), 74.0));
}

std::vector<CharacterPickerCells::Cell> CharacterPickerModel::makeCells() const {
    const auto& roster = ClubMember::roster();
    const int first = shownPage() * pageSize();
    const int end = std::min(rosterCount(), first + pageSize());
    // Read once for the page. An avatar that is empty or not on this page leaves every cell
    // unselected.
    const QString chosen = avatar();
    std::vector<CharacterPickerCells::Cell> shown;
    for (int position = first; position < end; ++position) {
        const ClubMember& member = roster.at(static_cast<std::size_t>(position));
        CharacterPickerCells::Cell cell;
        cell.id = QString::fromStdString(member.id);
        cell.name = memberText(member.nameResource);
        cell.description = memberText(member.descriptionResource);
        cell.accessibleName = clubText(QStringLiteral("%1. %2"), {cell.name, cell.description});
        cell.selected = cell.id == chosen;
        cell.figure = QStringLiteral("hall-") + cell.id;
        cell.hasFigure = hasArtwork(cell.figure);
        cell.figureHeight = layout.figureHeight(member.hallFigureScale());
        shown.push_back(std::move(cell));
    }
    return shown;
}

QString CharacterPickerModel::avatar() const {
    return storage.avatar();
}

QString CharacterPickerModel::playerName() const {
    return storage.playerName();
}

int CharacterPickerModel::pageTurnDuration() const {
    return ReduceMotion::shared().isEnabled() ? 0 : 180;
}

int CharacterPickerModel::selectionDuration() const {
    return ReduceMotion::shared().isEnabled() ? 0 : 170;
}

void CharacterPickerModel::turnPage(int step) {
    // The turn lands on the first character of the new page, so the index moves even though no
    // avatar is chosen. The cells are rebuilt inside this call, before pageTurned is emitted. With
    // a single page and index 0 nothing moves, yet pageTurned still follows.
    setCharacterIndex(CharacterPickerLayout::turnedIndex(index, step, pageSize(), rosterCount()));
    emit pageTurned();
}

bool CharacterPickerModel::dragEnded(double dx, double dy) {
    const auto step = CharacterPickerLayout::dragStep(dx, dy);
    if (!step) {
        return false;
    }
    turnPage(*step);
    return true;
}

void CharacterPickerModel::chooseAvatar(const QString& id) {
    if (rosterIndex(id)) {
        storage.setAvatar(id);
    }
}

void CharacterPickerModel::clearAvatar() {
    storage.setAvatar(QString{});
}

void CharacterPickerModel::editPlayerName(const QString& text) {
    storage.setPlayerName(text);
}

void CharacterPickerModel::commitPlayerName() {
    // The final name is stored before editing ends, so listeners of editingNameChanged no longer
    // find the raw text.
    storage.setPlayerName(committedName(storage.playerName()));
    setEditingName(false);
}

QString CharacterPickerModel::committedName(const QString& name) {
    // Trimming comes first so that outer spaces don't use up the limit: three spaces and 24
    // letters keep all 24 letters.
    return prefixCharacters(name.trimmed(), maximumNameCharacters);
}

void CharacterPickerModel::setCharacterIndex(int value) {
    if (value == index) {
        return;
    }
    index = value;
    emit characterIndexChanged();
    emit viewChanged();
}

void CharacterPickerModel::setRosterPageSize(int value) {
    if (value == appliedPageSize) {
        return;
    }
    appliedPageSize = value;
    emit rosterPageSizeChanged();
}

void CharacterPickerModel::observePageSize() {
    // Width and height arrive through separate setters; until both are positive, a page size would
    // come from half a layout.
    if (!(layout.width > 0) || !(layout.height > 0)) {
        return;
    }
    const int size = pageSize();
    if (observedPageSize == size) {
        return;
    }
    // Stored before the update, which emits signals: a nested call then finds the size already
    // observed and stops.
    observedPageSize = size;
    updateRosterPageSize(size);
}

void CharacterPickerModel::updateRosterPageSize(int newPageSize) {
    if (editing) {
        return;
    }
    // Zero means no size has been applied yet. Only then does the picker jump to the stored
    // avatar; later resizes keep the position the user turned to.
    if (appliedPageSize == 0) {
        if (const auto found = rosterIndex(storage.avatar())) {
            setCharacterIndex(*found);
        }
    }
    setRosterPageSize(newPageSize);
}

void CharacterPickerModel::limitPlayerName() {
    const QString name = storage.playerName();
    const QString cut = prefixCharacters(name, maximumNameCharacters);
    // Writes only when something was cut, so the change signal of a name within the limit causes
    // no further write.
    if (cut.size() < name.size()) {
        storage.setPlayerName(cut);
    }
}
