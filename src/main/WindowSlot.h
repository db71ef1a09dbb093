#pragma once
// A secondary window that is built the first time anything reaches it, rather than all of them
// at start-up: it reads like the pointer it replaces (->, *, a test for null, a QWidget*).
// While its builder is not set, or while the window is being built, it reads as null, as the
// pointer did before its window was made.
#include <functional>
#include <utility>

template <typename W>
class WindowSlot {
public:
    using Window = W;
    WindowSlot() = default;
    ~WindowSlot() = default; // leaves the window alone: the application destroy()s every slot, in order
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;

    void setBuilder(std::function<W*()> build) { m_build = std::move(build); }
    W* get()
    {
        if (!m_window && m_build && !m_building) {
            m_building = true;
            m_window = m_build();
            m_building = false;
        }
        return m_window;
    }
    // The window if it has been built, without building it.
    W* built() const { return m_window; }
    // Deletes the window, if built, and builds no other.
    void destroy()
    {
        m_build = nullptr;
        delete std::exchange(m_window, nullptr);
    }
    // Builds no window from now on (all slots are closed first at the end, so that a window
    // going away does not build another).
    void close() { m_build = nullptr; }

    W* operator->() { return get(); }
    W& operator*() { return *get(); }
    operator W*() { return get(); } // NOLINT(google-explicit-constructor): reads as the pointer it replaces

private:
    std::function<W*()> m_build;
    W* m_window = nullptr;
    bool m_building = false;
};
