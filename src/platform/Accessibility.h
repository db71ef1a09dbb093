#pragma once
// What the accessibility layer serves beyond Qt's own: the program's windows announced as
// windows (dialogs while modal), the number panels as buttons (toggle buttons with their state
// where they are toggles) that press as a click does, charts as charts, framed panels as panels.

// Installs it; once, before the first window is built.
void installAccessibility();
