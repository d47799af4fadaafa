// A program-wide reference to a window that is built the first time it is asked for.
#pragma once

#include <functional>
#include <utility>

namespace tastenwerk {

// Gives its window wherever a pointer to it is wanted; the first such use builds the window
// with the builder that the frame handed over. Without a builder it gives no window.
template <typename Window>
class WindowReference {
public:
    // From now on the first use builds the window with `build`.
    void BuildWhenAsked(std::function<Window*()> build) { build_ = std::move(build); }

    // Destroys the window if it was built and forgets the builder: the reference gives no
    // window again.
    void Clear() {
        delete window_;
        window_ = nullptr;
        build_ = nullptr;
    }

    Window* Get() {
        if (window_ == nullptr && build_) window_ = build_();
        return window_;
    }
    Window* operator->() { return Get(); }
    Window& operator*() { return *Get(); }
    operator Window*() { return Get(); }

private:
    Window* window_ = nullptr;
    std::function<Window*()> build_;
};

}  // namespace tastenwerk
