#pragma once

// A deleter for std::unique_ptr that hands the object to a C library's own
// free function.
template <auto Free>
struct FreeWith {
    template <typename T>
    void operator()(T* object) const {
        Free(object);
    }
};
