// @file A weak handle on an object's life for callbacks handed to things that may outlive it.
#pragma once

#include <memory>
#include <utility>

/// Held by value as a member: a callback made by guard() does nothing once the holder has ended. A copy of the
/// holder starts a life of its own (callbacks made for the original never call the copy).
class cLifeToken {
public:
    cLifeToken() : m_life(std::make_shared<char>(0)) {}
    cLifeToken(const cLifeToken&) : cLifeToken() {}
    cLifeToken& operator=(const cLifeToken&) { return *this; }

    /// The callback calling f while the holder lives; f's own result is dropped.
    template <class F>
    auto guard(F f) const {
        return [life = std::weak_ptr<char>(m_life), f = std::move(f)](auto&&... args) {
            if (life.expired()) return;
            f(std::forward<decltype(args)>(args)...);
        };
    }
private:
    std::shared_ptr<char> m_life;
};
