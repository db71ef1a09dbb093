#pragma once
// The switch of a test seam: while one lives, the seam's slot holds the value it was given; when
// it ends, the value before it comes back, so no test can leave a seam switched on.
#include <utility>

template <typename T>
class Scoped {
public:
    Scoped(T& slot, T value) : m_slot(slot), m_previous(std::exchange(slot, std::move(value))) {}
    ~Scoped() { m_slot = std::move(m_previous); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

private:
    T& m_slot;
    T m_previous;
};
