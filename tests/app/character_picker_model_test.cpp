/*
 * Checks the arithmetic that splits a roster into pages for a given width and height, and the
 * model that applies it. The layout tests work on plain numbers, while the model tests run over a
 * temporary settings store from which the avatar and player name are read back. There, show sets
 * the size that decides the page size, and turns, drags and name edits act on that state. The
 * expected ids and labels rest on a roster of 28 characters in a fixed order.
 */
#include "app_storage.h"
#include "character_picker_layout.h"
#include "character_picker_model.h"
#include "club_member.h"
#include "temporary_app_storage.h"

#include <QSettings>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct PageSizeCase {
    const char* name;
    double width;
    double height;
    int pageSize;
};

QString shownIds(const CharacterPickerModel& picker) {
    QStringList ids;
    for (const auto& cell : picker.cells()) {
        ids.append(cell.id);
    }
    return ids.join(QLatin1Char(' '));
}

QString repeated(const QString& text, int times) {
    QString all;
    for (int count = 0; count < times; ++count) {
        all += text;
    }
    return all;
}

class CharacterPicker : public ::testing::Test {
protected:
    // A picker shown at W x H, as the lobby first shows it.
    void show(double width, double height) {
        picker.setPickerWidth(width);
        picker.setPickerHeight(height);
    }

    // Declared before picker, so the settings store is in place when the model is built and
    // outlives it.
    TemporaryAppStorage storage;
    CharacterPickerModel picker;
};

} // namespace

TEST(CharacterPickerLayout, CellHeightKeepsRoomForThePageControls) {
    // The expected bands fit 13% of the height held between 47 and 64: 400 gives 52, while 200
    // would give 26 and 800 would give 104.
    EXPECT_DOUBLE_EQ(CharacterPickerLayout::make(800, 200).controlBand, 47);
    EXPECT_DOUBLE_EQ(CharacterPickerLayout::make(800, 400).controlBand, 52);
    EXPECT_DOUBLE_EQ(CharacterPickerLayout::make(800, 800).controlBand, 64);
    EXPECT_DOUBLE_EQ(CharacterPickerLayout::make(800, 400).cellAreaHeight, 400 - 52 - 14);
    // 100 - 47 - 14 leaves 39, so the lower limit of 65 applies. Taking 29 off that gives the
    // figure band of 36 expected below for heights 120 and 100.
    EXPECT_DOUBLE_EQ(CharacterPickerLayout::make(800, 100).cellAreaHeight, 65);
    const auto layout = CharacterPickerLayout::make(800, 500);
    EXPECT_DOUBLE_EQ(layout.figureBand(), 500 - 64 - 14 - 29);
    EXPECT_DOUBLE_EQ(layout.figureHeight(0.81), 0.96 * 393 * 0.81);
    EXPECT_DOUBLE_EQ(CharacterPickerLayout::make(800, 120).figureBand(), 36);
    EXPECT_DOUBLE_EQ(CharacterPickerLayout::make(800, 100).figureBand(), 36);
}

// Width and height both limit the columns. At 509 x 120 a third column of about 170 would be well
// above 0.45 x 65 = 29.25, yet the width allows only two. At 510 x 500 the same 170 falls short of
// 189.9, so the height brings three down to two.
TEST(CharacterPickerLayout, PageSizeIsAsManyColumnsAsFitWithinTheWidthsLimits) {
    // Cell heights: H 500 gives A = 422 (0.45 A = 189.9), H 300 gives A = 239 (0.45 A = 107.55).
    const PageSizeCase cases[] = {
        {"below 510 always two", 509, 120, 2},
        {"510 wide and low takes three", 510, 300, 3},
        {"510 wide but tall takes two", 510, 500, 2},
        {"759 wide and low still three at most", 759, 120, 3},
        {"760 wide and low takes four", 760, 300, 4},
        {"760 wide and tall takes three", 760, 500, 3},
        {"760 wide and very tall takes two", 760, 900, 2},
        {"default lobby takes four", 1458, 800, 4},
    };
    for (const auto& sample : cases) {
        EXPECT_EQ(CharacterPickerLayout::make(sample.width, sample.height).fittingPageSize(), sample.pageSize)
            << sample.name;
    }
}

// The page count rounds up, so 28 in threes makes 10 pages with index 27 alone on the last. A turn
// goes by the page that holds the index, not by the index itself: 9 in fours is on page 2, so
// forward gives 3 x 4 = 12 and back gives 1 x 4 = 4.
TEST(CharacterPickerLayout, PagesWrapAtBothEnds) {
    EXPECT_EQ(CharacterPickerLayout::pageCount(28, 2), 14);
    EXPECT_EQ(CharacterPickerLayout::pageCount(28, 3), 10);
    EXPECT_EQ(CharacterPickerLayout::pageCount(28, 4), 7);
    EXPECT_EQ(CharacterPickerLayout::shownPage(27, 3, 28), 9);
    EXPECT_EQ(CharacterPickerLayout::shownPage(8, 3, 28), 2);
    EXPECT_EQ(CharacterPickerLayout::turnedIndex(27, 1, 3, 28), 0) << "next on the last page";
    EXPECT_EQ(CharacterPickerLayout::turnedIndex(0, -1, 3, 28), 27) << "previous on the first page";
    EXPECT_EQ(CharacterPickerLayout::turnedIndex(0, -1, 4, 28), 24);
    EXPECT_EQ(CharacterPickerLayout::turnedIndex(9, 1, 4, 28), 12) << "a turn lands on a page's first index";
    EXPECT_EQ(CharacterPickerLayout::turnedIndex(9, -1, 4, 28), 4);
}

TEST(CharacterPickerLayout, OnlyAMainlyHorizontalDragOfAtLeast24PointsTurns) {
    struct DragCase {
        double dx;
        double dy;
        std::optional<int> step;
    };
    // A drag to the right gives -1, the previous page. The pairs bracket the rule: 30 by 20 has a
    // ratio of 1.5 and turns, 28 by 20 has 1.4 and doesn't. -17 by 17 is about 24.04 long on the
    // diagonal, but isn't mainly horizontal.
    const DragCase cases[] = {
        {30, 25, std::nullopt},  {30, 20, -1},          {-30, 20, 1}, {-30, -20, 1},
        {28, 20, std::nullopt},  {23, 0, std::nullopt}, {-24, 0, 1},  {0, 80, std::nullopt},
        {-17, 17, std::nullopt},
    };
    for (const auto& sample : cases) {
        EXPECT_EQ(CharacterPickerLayout::dragStep(sample.dx, sample.dy), sample.step)
            << sample.dx << ", " << sample.dy;
    }
}

// The avatar is stored after the model is built but before it gets a size, so the first page size
// opens the page. Index 19 in fours is page 4, counted from 0, which shows indices 16 to 19 and
// puts kira last.
TEST_F(CharacterPicker, TheFirstPageSizeOpensTheAvatarsPage) {
    storage.storage().setAvatar(QStringLiteral("kira"));
    show(1458, 800);
    EXPECT_EQ(picker.rosterPageSize(), 4);
    EXPECT_EQ(picker.characterIndex(), 19);
    EXPECT_EQ(picker.shownPage(), 4);
    EXPECT_EQ(picker.pageLabel(), QStringLiteral("5 / 7"));
    EXPECT_EQ(picker.pageAccessibleName(), QStringLiteral("Страница 5 из 7"));
    EXPECT_EQ(shownIds(picker), QStringLiteral("oskar yuna samir kira"));
}

TEST_F(CharacterPicker, AnUnknownOrMissingAvatarOpensTheFirstPage) {
    for (const char* avatar : {"", "nobody"}) {
        TemporaryAppStorage fresh;
        fresh.storage().setAvatar(QString::fromUtf8(avatar));
        CharacterPickerModel model;
        model.setPickerWidth(1458);
        model.setPickerHeight(800);
        EXPECT_EQ(model.characterIndex(), 0) << avatar;
        EXPECT_EQ(model.pageLabel(), QStringLiteral("1 / 7")) << avatar;
    }
}

TEST_F(CharacterPicker, TheLastPageOfThreeHoldsOneWideCell) {
    show(600, 300);
    ASSERT_EQ(picker.pageSize(), 3);
    // Going back from the first page wraps to the last. 28 characters in threes leave one over,
    // and its cell takes the whole 600 instead of 200.
    picker.turnPage(-1);
    EXPECT_EQ(picker.pageLabel(), QStringLiteral("10 / 10"));
    EXPECT_EQ(shownIds(picker), QStringLiteral("sever"));
    EXPECT_DOUBLE_EQ(picker.cellWidth(), 600);
    picker.turnPage(1);
    EXPECT_EQ(picker.pageLabel(), QStringLiteral("1 / 10"));
    EXPECT_DOUBLE_EQ(picker.cellWidth(), 200);
}

TEST_F(CharacterPicker, ADragTurnsThePageAndAnnouncesTheTurn) {
    show(1458, 800);
    QSignalSpy turned(&picker, &CharacterPickerModel::pageTurned);
    // 30 by 25 is too steep, so it returns false and isn't among the 3 turns counted below. The
    // other drags move the index from 0 to 4, back to 0, then round to 24 on the last page.
    EXPECT_FALSE(picker.dragEnded(30, 25));
    EXPECT_TRUE(picker.dragEnded(-30, 20));
    EXPECT_EQ(picker.characterIndex(), 4);
    EXPECT_TRUE(picker.dragEnded(60, 0));
    EXPECT_TRUE(picker.dragEnded(60, 0));
    EXPECT_EQ(picker.pageLabel(), QStringLiteral("7 / 7"));
    EXPECT_EQ(turned.count(), 3);
}

TEST_F(CharacterPicker, APageSizeChangeKeepsTheIndexSoTheSameCharacterStaysInView) {
    show(1458, 800);
    picker.turnPage(1);
    picker.turnPage(1);
    ASSERT_EQ(picker.characterIndex(), 8);
    EXPECT_EQ(shownIds(picker), QStringLiteral("roman leila mark arsen"));
    // Index 8 is on page 2 in both sizes, but that page starts at 8 in fours and at 6 in threes,
    // so roman moves from first to last.
    show(600, 300);
    EXPECT_EQ(picker.rosterPageSize(), 3);
    EXPECT_EQ(picker.characterIndex(), 8);
    EXPECT_EQ(shownIds(picker), QStringLiteral("daniel alina roman"));
}

TEST_F(CharacterPicker, WhileTheNameIsEditedThePageSizeStaysAndAppliesAfterwardsWithoutAJump) {
    storage.storage().setAvatar(QStringLiteral("kira"));
    show(1458, 800);
    picker.turnPage(1);
    ASSERT_EQ(picker.characterIndex(), 20);
    // During the edit a width of 400 would give two per page, but the size in use stays 4, so the
    // turn goes from 20 to 24. Ending the edit applies the 2 and leaves the index alone.
    picker.setEditingName(true);
    show(400, 300);
    EXPECT_EQ(picker.pageSize(), 4);
    EXPECT_EQ(picker.rosterPageSize(), 4);
    picker.turnPage(1);
    EXPECT_EQ(picker.characterIndex(), 24) << "page turns still work";
    picker.setEditingName(false);
    EXPECT_EQ(picker.pageSize(), 2);
    EXPECT_EQ(picker.rosterPageSize(), 2);
    EXPECT_EQ(picker.characterIndex(), 24) << "no jump back to the avatar's page";
}

TEST_F(CharacterPicker, ChoosingMarksOnlyTheChosenCharacter) {
    show(1458, 800);
    picker.chooseAvatar(QStringLiteral("sofia"));
    EXPECT_EQ(storage.storage().avatar(), QStringLiteral("sofia"));
    EXPECT_TRUE(picker.hasAvatar());
    // The count is needed because, if sofia weren't on this page, the comparison in the loop would
    // hold with no cell selected.
    int selected = 0;
    for (const auto& cell : picker.cells()) {
        selected += cell.selected;
        EXPECT_EQ(cell.selected, cell.id == "sofia");
    }
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(picker.characterIndex(), 0) << "choosing turns no page";

    picker.chooseAvatar(QStringLiteral("../secret"));
    EXPECT_EQ(storage.storage().avatar(), QStringLiteral("sofia")) << "only roster ids are stored";

    picker.clearAvatar();
    EXPECT_EQ(storage.storage().avatar(), QString());
    EXPECT_FALSE(picker.hasAvatar());
    for (const auto& cell : picker.cells()) {
        EXPECT_FALSE(cell.selected);
    }
}

TEST_F(CharacterPicker, CellsDescribeTheirCharacter) {
    show(1458, 800);
    const auto& first = picker.cells().at(0);
    EXPECT_EQ(first.id, QStringLiteral("mira"));
    EXPECT_FALSE(first.name.isEmpty());
    EXPECT_FALSE(first.description.isEmpty());
    EXPECT_EQ(first.accessibleName, first.name + ". " + first.description);
    EXPECT_EQ(first.figure, QStringLiteral("hall-mira"));
    EXPECT_DOUBLE_EQ(first.figureHeight, 0.96 * picker.figureBand() * 0.81);
    EXPECT_DOUBLE_EQ(picker.portraitSize(), 74);
    EXPECT_DOUBLE_EQ(picker.captionInset(), 13);
}

TEST_F(CharacterPicker, EveryCharacterShowsItsHallFigure) {
    show(1458, 800);
    const auto& cells = picker.cells();
    ASSERT_FALSE(cells.empty());
    for (const CharacterPickerCells::Cell& cell : cells) {
        EXPECT_TRUE(cell.hasFigure) << cell.id.toStdString();
    }
}

TEST_F(CharacterPicker, TypingKeepsAtMost24CharactersCountedAsTheUserSeesThem) {
    struct NameCase {
        const char* name;
        QString typed;
        QString kept;
    };
    // Both samples are one visible character but several UTF-16 units: 4 for the thumb with its
    // skin tone, 2 for the accented letter. A limit of 24 by QString::size would keep only 6
    // thumbs.
    const QString thumb = QStringLiteral("👍🏽");
    const QString accented = QStringLiteral("е\u0301");
    const NameCase cases[] = {
        {"a 25th letter", repeated(QStringLiteral("а"), 25), repeated(QStringLiteral("а"), 24)},
        {"40 pasted letters", repeated(QStringLiteral("б"), 40), repeated(QStringLiteral("б"), 24)},
        {"24 letters stay, spaces included", QStringLiteral("  ") + repeated(QStringLiteral("в"), 20) + "  ",
         QStringLiteral("  ") + repeated(QStringLiteral("в"), 20) + "  "},
        {"emoji with skin tones", repeated(thumb, 30), repeated(thumb, 24)},
        {"combined letters", repeated(accented, 25), repeated(accented, 24)},
    };
    for (const auto& sample : cases) {
        picker.editPlayerName(sample.typed);
        EXPECT_EQ(storage.storage().playerName(), sample.kept) << sample.name;
        EXPECT_EQ(picker.playerName(), sample.kept) << sample.name;
    }
}

TEST_F(CharacterPicker, ReturnTrimsTheNameAndEndsEditing) {
    picker.setEditingName(true);
    picker.editPlayerName(QStringLiteral("  Анна  "));
    picker.commitPlayerName();
    EXPECT_EQ(storage.storage().playerName(), QStringLiteral("Анна"));
    EXPECT_FALSE(picker.editingName());

    picker.editPlayerName(QStringLiteral("   \n"));
    picker.commitPlayerName();
    EXPECT_EQ(storage.storage().playerName(), QString());

    // Trimming has to come before the cut. Cutting first would spend two of the 24 places on the
    // tab and the space and leave only 22 letters.
    EXPECT_EQ(
        CharacterPickerModel::committedName(QStringLiteral("\t ") + repeated(QStringLiteral("г"), 26) + " "),
        repeated(QStringLiteral("г"), 24));
}

// Only a change of the name is cut: a long name stored earlier stays as it is until it is typed in.
TEST(CharacterPickerName, AStoredLongNameIsLeftUntilItChanges) {
    TemporaryAppStorage fresh;
    // Written straight to the file to get past the cut in editPlayerName. sync puts the 30 letters
    // on disk before the store is pointed at the file.
    QSettings file(fresh.file(), QSettings::IniFormat);
    file.setValue(QString::fromLatin1(AppStorage::playerNameKey), repeated(QStringLiteral("д"), 30));
    file.sync();
    fresh.storage().useSettingsFile(fresh.file());
    CharacterPickerModel model;
    EXPECT_EQ(model.playerName().size(), 30);
    model.editPlayerName(model.playerName() + QStringLiteral("е"));
    EXPECT_EQ(model.playerName(), repeated(QStringLiteral("д"), 24));
}

// Choosing a character or resizing keeps the shown cells (their look changes in place); a page turn
// brings new ones.
TEST_F(CharacterPicker, TheCellModelChangesInPlaceUnlessThePageChanges) {
    show(1458, 800);
    CharacterPickerCells& cells = *picker.cellModel();
    // The spies start after the first show, so filling the cells for the first time isn't counted.
    QSignalSpy reset(&cells, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&cells, &QAbstractItemModel::dataChanged);
    picker.chooseAvatar(QStringLiteral("buran"));
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(cells.data(cells.index(3), CharacterPickerCells::selectedRole).toBool());
    // This size still gives four per page, as 1400 / 4 = 350 is above 0.45 x 702 = 315.9, so the
    // same characters stay.
    show(1400, 780);
    EXPECT_EQ(reset.count(), 0);
    picker.turnPage(1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(cells.rowCount(), 4);
    EXPECT_EQ(cells.data(cells.index(0), CharacterPickerCells::memberRole).toString(),
              QStringLiteral("timur"));
}
