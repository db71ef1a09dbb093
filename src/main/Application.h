#pragma once
#include <memory>

class TForm1;

// Creates every window once, in the fixed order, and destroys them at the end.
// The main window's creation loads the archive before any other window exists.
class SortivoWindows {
public:
    SortivoWindows();
    ~SortivoWindows();
    SortivoWindows(const SortivoWindows&) = delete;
    SortivoWindows& operator=(const SortivoWindows&) = delete;

    TForm1& Form1() { return *m_form1; }

private:
    std::unique_ptr<TForm1> m_form1;
};
