#pragma once
// Thrown for an authoring error (a value outside its enumeration, a style without its blend).
// The engine catches it at the edge of the routine, tween callback or event dispatch that
// raised it, logs it with the object's path, and ends only that step.

#include <stdexcept>
#include <string>

namespace game {

class AuthoringError : public std::runtime_error {
public:
    explicit AuthoringError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace game
