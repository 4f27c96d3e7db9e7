#pragma once

#include "character_picker_cells.h"
#include "character_picker_layout.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppStorage;

// The lobby's character picker and player card: the picker position, the page size last applied, the
// name field's focus and the side-by-side choice kept while the name is edited, together with what the
// picker's view draws from them. The avatar and the name live in app storage; choosing a character,
// typing and committing the name write there at once.
class CharacterPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int characterIndex READ characterIndex NOTIFY characterIndexChanged FINAL)
    Q_PROPERTY(int rosterPageSize READ rosterPageSize NOTIFY rosterPageSizeChanged FINAL)
    Q_PROPERTY(bool editingName READ editingName WRITE setEditingName NOTIFY editingNameChanged FINAL)
    Q_PROPERTY(bool horizontalLobby READ horizontalLobby NOTIFY horizontalLobbyChanged FINAL)

    Q_PROPERTY(double pickerWidth READ pickerWidth WRITE setPickerWidth NOTIFY viewChanged FINAL)
    Q_PROPERTY(double pickerHeight READ pickerHeight WRITE setPickerHeight NOTIFY viewChanged FINAL)

    Q_PROPERTY(int pageSize READ pageSize NOTIFY viewChanged FINAL)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY viewChanged FINAL)
    Q_PROPERTY(int shownPage READ shownPage NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString pageLabel READ pageLabel NOTIFY viewChanged FINAL)
    Q_PROPERTY(QString pageAccessibleName READ pageAccessibleName NOTIFY viewChanged FINAL)
    Q_PROPERTY(double controlBand READ controlBand NOTIFY viewChanged FINAL)
    Q_PROPERTY(double cellAreaHeight READ cellAreaHeight NOTIFY viewChanged FINAL)
    Q_PROPERTY(double cellWidth READ cellWidth NOTIFY viewChanged FINAL)
    Q_PROPERTY(double figureBand READ figureBand NOTIFY viewChanged FINAL)
    Q_PROPERTY(double shadowHeight READ shadowHeight NOTIFY viewChanged FINAL)
    Q_PROPERTY(double captionInset READ captionInset NOTIFY viewChanged FINAL)
    Q_PROPERTY(double portraitSize READ portraitSize NOTIFY viewChanged FINAL)
    Q_PROPERTY(CharacterPickerCells* cells READ cellModel CONSTANT FINAL)

    Q_PROPERTY(QString avatar READ avatar NOTIFY avatarChanged FINAL)
    Q_PROPERTY(bool hasAvatar READ hasAvatar NOTIFY avatarChanged FINAL)
    Q_PROPERTY(QString playerName READ playerName NOTIFY playerNameChanged FINAL)

    Q_PROPERTY(int pageTurnDuration READ pageTurnDuration NOTIFY motionChanged FINAL)
    Q_PROPERTY(int selectionDuration READ selectionDuration NOTIFY motionChanged FINAL)

public:
    static constexpr int maximumNameCharacters = 24;

    // Over the shared app storage.
    explicit CharacterPickerModel(QObject* parent = nullptr);
    CharacterPickerModel(AppStorage& storage, QObject* parent = nullptr);

    int characterIndex() const { return index; }
    int rosterPageSize() const { return appliedPageSize; }
    bool editingName() const { return editing; }
    // The field's focus; losing it lets a page size that changed meanwhile apply.
    void setEditingName(bool value);
    bool horizontalLobby() const { return horizontal; }
    // The lobby layout's side-by-side condition changed (or showed first): remembered unless editing.
    void followHorizontalLayout(bool sideBySideCondition);

    double pickerWidth() const { return layout.width; }
    void setPickerWidth(double value);
    double pickerHeight() const { return layout.height; }
    void setPickerHeight(double value);

    // The page size in use: while the name is edited the one last applied, otherwise the fitting one.
    int pageSize() const;
    int pageCount() const;
    int shownPage() const;
    QString pageLabel() const;
    QString pageAccessibleName() const;
    double controlBand() const { return layout.controlBand; }
    double cellAreaHeight() const { return layout.cellAreaHeight; }
    double cellWidth() const;
    double figureBand() const { return layout.figureBand(); }
    double shadowHeight() const { return layout.shadowHeight(); }
    double captionInset() const;
    double portraitSize() const;
    // The shown page's characters, kept up to date with the page, the sizes and the avatar.
    const std::vector<CharacterPickerCells::Cell>& cells() const { return shownCells.all(); }
    CharacterPickerCells* cellModel() { return &shownCells; }

    QString avatar() const;
    bool hasAvatar() const { return !avatar().isEmpty(); }
    QString playerName() const;

    int pageTurnDuration() const;
    int selectionDuration() const;

    // The page buttons: -1 previous, +1 next, wrapping at both ends.
    Q_INVOKABLE void turnPage(int step);
    // The drag's total translation; true when it turned the page.
    Q_INVOKABLE bool dragEnded(double dx, double dy);
    // A character of the roster becomes the avatar; any other id is ignored.
    Q_INVOKABLE void chooseAvatar(const QString& id);
    Q_INVOKABLE void clearAvatar();
    // Every keystroke of the name field goes to app storage as it is.
    Q_INVOKABLE void editPlayerName(const QString& text);
    // Return in the name field, and a tap on a mode card: trimmed, cut to 24 characters, editing ended.
    Q_INVOKABLE void commitPlayerName();

    // Trimmed of white space and line ends, then its first 24 characters.
    static QString committedName(const QString& name);

signals:
    void characterIndexChanged();
    void rosterPageSizeChanged();
    void editingNameChanged();
    void horizontalLobbyChanged();
    void avatarChanged();
    void playerNameChanged();
    void motionChanged();
    void viewChanged();
    // A page turn by button or drag, which the view animates; a resize that moves the page does not.
    void pageTurned();

private:
    void setCharacterIndex(int value);
    void setRosterPageSize(int value);
    void resize(double width, double height);
    // The change observer of the page size in use, also run when the picker is first sized.
    void observePageSize();
    void updateRosterPageSize(int newPageSize);
    void limitPlayerName();
    std::vector<CharacterPickerCells::Cell> makeCells() const;

    AppStorage& storage;
    CharacterPickerLayout layout;
    int index = 0;
    int appliedPageSize = 0;
    bool editing = false;
    bool horizontal = false;
    std::optional<int> observedPageSize;
    CharacterPickerCells shownCells;
};
