import QtQuick
import Korvane.App
import Korvane.Club
import Korvane.Table

// The rules page in the full-window panel "Правила холдема". Closing calls onClose when the owner gives
// one, and otherwise the book dismisses itself.
RuleBookPresentation {
    id: book

    PokerFullscreenPanel {
        objectName: "ruleBookPanel"
        anchors.fill: parent
        title: ClubText.text("Правила холдема")
        onClose: book.closeBook()

        PokerRulesPage {
            anchors.fill: parent
        }
    }
}
