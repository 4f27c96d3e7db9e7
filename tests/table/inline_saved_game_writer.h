#pragma once

#include "saved_game_writer.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Writes at once on the calling thread and runs the step after a write at once. Told to, it dies at one
// write, just before or just after it, as a killed process would: nothing later is written or run.
class InlineSavedGameWriter final : public SavedGameWriter {
public:
    enum class Death { beforeTheWrite, afterTheWrite };
    // Looks at the encoded game without its reviews.
    using Condition = std::function<bool(const std::string& encodedGame)>;

    explicit InlineSavedGameWriter(std::filesystem::path file)
        : location(std::move(file)) {}

    void dieAt(Condition condition, Death death) {
        deathCondition = std::move(condition);
        deathMoment = death;
    }
    bool dead() const { return dead_; }

    void write(PokerSavedGame::Content content, AfterWrite afterWrite = {}) override {
        if (dead_) {
            return;
        }
        const bool dies = deathCondition && deathCondition(content.rest);
        if (dies && deathMoment == Death::beforeTheWrite) {
            dead_ = true;
            return;
        }
        store(content, location);
        if (dies) {
            dead_ = true;
            return;
        }
        if (afterWrite) {
            afterWrite();
        }
    }
    void flush() override {}

private:
    std::filesystem::path location;
    Condition deathCondition;
    Death deathMoment = Death::afterTheWrite;
    bool dead_ = false;
};
