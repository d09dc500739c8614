#pragma once

// A key that only T can cut: a method taking Badge<T> can be called from T alone, while the rest of
// the class stays closed to T.
template <class T>
class Badge {
    friend T;
    Badge() = default;
};
