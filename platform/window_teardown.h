#pragma once

class QWindow;

// Call before a shown window's items (or the window itself) are deleted. Under the threaded render loop
// the render thread may be drawing the window's frame, Quick 3D's offscreen pass among it, while the GUI
// thread deletes what that frame reads, which corrupts the heap. Hiding the window waits until the render
// thread has left its frame and keeps it from starting another.
void hideBeforeTeardown(QWindow& window);
