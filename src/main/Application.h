#pragma once
#include <memory>

class TForm1;

// Creates the main window, which loads the archive, and the other windows each the first time it
// is reached; destroys them at the end.
class SortivoWindows {
public:
    SortivoWindows();
    ~SortivoWindows();
    SortivoWindows(const SortivoWindows&) = delete;
    SortivoWindows& operator=(const SortivoWindows&) = delete;

    TForm1& Form1() { return *m_form1; }
    // Builds every window not built yet, for callers that look windows up by name.
    void buildAll();

private:
    std::unique_ptr<TForm1> m_form1;
};
