/*
 * Tokens count up from 1, so a repeated close cannot remove a newer panel.
 */
#include "club_panel_stack.h"

#include <algorithm>

int ClubPanelStack::open() {
    panels.push_back(++lastToken);
    emit topChanged();
    return lastToken;
}

void ClubPanelStack::close(int token) {
    const int before = top();
    std::erase(panels, token);
    if (top() != before) {
        emit topChanged();
    }
}
