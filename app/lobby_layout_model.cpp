/*
 * Feeds the lobby's size and the picker's editing state into the layout calculation and passes the
 * side-by-side condition back to the picker. Each setter stores its value, reports the condition,
 * then emits the signal, so bindings read the layout after the picker has been told.
 */
#include "lobby_layout_model.h"

#include "character_picker_model.h"

void LobbyLayoutModel::setWidth(double value) {
    if (value == layoutWidth) {
        return;
    }
    layoutWidth = value;
    reportCondition();
    emit changed();
}

void LobbyLayoutModel::setHeight(double value) {
    if (value == layoutHeight) {
        return;
    }
    layoutHeight = value;
    reportCondition();
    emit changed();
}

void LobbyLayoutModel::setPicker(CharacterPickerModel* value) {
    if (value == pickerModel) {
        return;
    }
    // The old picker's connections go first, or its changes would still emit the signal here.
    disconnect(pickerConnection);
    disconnect(horizontalConnection);
    pickerModel = value;
    // This picker has been told nothing yet, so clearing the value lets the next report through
    // even when the condition is the same.
    reportedCondition.reset();
    if (pickerModel != nullptr) {
        pickerConnection =
            connect(pickerModel, &CharacterPickerModel::editingNameChanged, this, &LobbyLayoutModel::changed);
        horizontalConnection = connect(pickerModel, &CharacterPickerModel::horizontalLobbyChanged, this,
                                       &LobbyLayoutModel::changed);
    }
    reportCondition();
    emit changed();
}

LobbyLayout LobbyLayoutModel::layout() const {
    const bool editing = pickerModel != nullptr && pickerModel->editingName();
    const bool horizontal = pickerModel != nullptr && pickerModel->horizontalLobby();
    return LobbyLayout::make(layoutWidth, layoutHeight, editing, horizontal);
}

void LobbyLayoutModel::reportCondition() {
    const bool condition = LobbyLayout::isSideBySide(layoutWidth, layoutHeight);
    if (pickerModel == nullptr || reportedCondition == condition) {
        return;
    }
    // Recorded before the call, so a report re-entered from it with the same condition stops at
    // the check above.
    reportedCondition = condition;
    pickerModel->followHorizontalLayout(condition);
}
