/*
 * sameValue picks a branch at compile time from the type of its arguments, using the reflection
 * traits, and recurses into the parts of containers, optionals, variants and pairs. A plain record
 * reaches the last branch, where fieldCount finds its member count by trying ever longer brace
 * initialisers of AnyField. fieldsOf then binds a structured binding of exactly that many names
 * and returns references to the members. Those are compared one by one through the same function,
 * so the only work at run time is the recursive comparisons themselves.
 */
#pragma once
// Deep equality of model records without a hand-written comparison per
// record: plain aggregates are compared member by member through structured
// bindings, so a field added to the model is compared without anyone having
// to remember it here. Shared picture and sound text compares by pointer
// first (copies of a game share it), parsed formulas by structure.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "model/expression.hpp"
#include "model/ordered_map.hpp"

namespace marzipod {

namespace reflection {

// Converts to any member type, so `T{AnyField{}, ...}` compiles for as many
// initialisers as T has members.
struct AnyField {
    // Only declared, never defined: it is used only inside the requires expression of bracesFit,
    // which is never evaluated, so no conversion is ever called.
    template <typename T>
    operator T() const;
};

// True when T can be brace-initialised from sizeof...(I) AnyField values; the cast to void only
// uses each index so the pack expands to that many initialisers.
template <typename T, std::size_t... I>
constexpr bool bracesFit(std::index_sequence<I...>) {
    return requires { T{(static_cast<void>(I), AnyField{})...}; };
}

// Counts upward from zero and stops at the first count that no longer compiles: for a record {int
// x; std::string s;} one and two initialisers fit and three do not, so the result is 2.
template <typename T, std::size_t N = 0>
constexpr std::size_t fieldCount() {
    if constexpr (N > 24) return N;  // more than the dispatch below handles
    else if constexpr (bracesFit<T>(std::make_index_sequence<N + 1>{})) return fieldCount<T, N + 1>();
    else return N;
}

// Each use opens an if constexpr branch and ends in a bare else, so the uses below chain into one
// if/else-if ladder. The structured binding compiles only when n equals the member count, which is
// why each use is guarded by count == n.
#define MARZIPOD_TIE(n, ...)                      \
    if constexpr (count == n) {                  \
        auto& [__VA_ARGS__] = value;       \
        return std::tie(__VA_ARGS__);            \
    } else

// The members of an aggregate as a tuple of references (const for a const record).
template <typename T>
auto fieldsOf(T& value) {
    // const is removed so a const record counts its members the same way a mutable one does.
    constexpr std::size_t count = fieldCount<std::remove_const_t<T>>();
    static_assert(count <= 24, "record has more members than fieldsOf handles");
    // A record with no members yields an empty tuple, and the empty && fold below then makes any
    // two such records equal.
    if constexpr (count == 0) return std::tuple<>();
    else MARZIPOD_TIE(1, a1)
    MARZIPOD_TIE(2, a1, a2)
    MARZIPOD_TIE(3, a1, a2, a3)
    MARZIPOD_TIE(4, a1, a2, a3, a4)
    MARZIPOD_TIE(5, a1, a2, a3, a4, a5)
    MARZIPOD_TIE(6, a1, a2, a3, a4, a5, a6)
    MARZIPOD_TIE(7, a1, a2, a3, a4, a5, a6, a7)
    MARZIPOD_TIE(8, a1, a2, a3, a4, a5, a6, a7, a8)
    MARZIPOD_TIE(9, a1, a2, a3, a4, a5, a6, a7, a8, a9)
    MARZIPOD_TIE(10, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10)
    MARZIPOD_TIE(11, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11)
    MARZIPOD_TIE(12, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12)
    MARZIPOD_TIE(13, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13)
    MARZIPOD_TIE(14, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14)
    MARZIPOD_TIE(15, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15)
    MARZIPOD_TIE(16, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16)
    MARZIPOD_TIE(17, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17)
    MARZIPOD_TIE(18, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18)
    MARZIPOD_TIE(19, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19)
    MARZIPOD_TIE(20, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20)
    MARZIPOD_TIE(21, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21)
    MARZIPOD_TIE(22, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22)
    {
        // Reached only for counts above 22 that the first assertion let through, so compilation
        // stops here instead of binding the wrong number of names.
        static_assert(count <= 22, "record has more members than fieldsOf handles");
        return std::tuple<>();
    }
}
#undef MARZIPOD_TIE

// These traits only recognise the exact standard templates and OrderedMap, and sameValue uses them
// to pick its branch.
template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsVector : std::false_type {};
template <typename T> struct IsVector<std::vector<T>> : std::true_type {};
template <typename T> struct IsVariant : std::false_type {};
template <typename... T> struct IsVariant<std::variant<T...>> : std::true_type {};
template <typename T> struct IsOrderedMap : std::false_type {};
template <typename T> struct IsOrderedMap<OrderedMap<T>> : std::true_type {};
template <typename T> struct IsPair : std::false_type {};
template <typename A, typename B> struct IsPair<std::pair<A, B>> : std::true_type {};

}  // namespace reflection

// Whether two model values hold the same data.
template <typename T>
bool sameValue(const T& a, const T& b) {
    using namespace reflection;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
        // Plain == on doubles means -0.0 and 0.0 count as the same value.
        return a == b;
    } else if constexpr (std::is_same_v<T, std::shared_ptr<const std::string>>) {
        // The same pointer, both null included, is equal without reading the text; exactly one
        // null is unequal; otherwise the texts are compared.
        if (a == b) return true;
        return a && b && *a == *b;
    } else if constexpr (std::is_same_v<T, ExpressionPtr>) {
        // Identity is checked first and sameExpression is called only for distinct pointers.
        return a == b || sameExpression(a, b);
    } else if constexpr (IsOptional<T>::value) {
        if (a.has_value() != b.has_value()) return false;
        // Two empty optionals are equal; otherwise the contents are compared.
        return !a || sameValue(*a, *b);
    } else if constexpr (IsVector<T>::value) {
        // A differing length settles it without visiting elements; otherwise elements are compared
        // in order and the loop stops at the first one that differs.
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameValue(a[i], b[i])) return false;
        return true;
    } else if constexpr (IsVariant<T>::value) {
        // Equal indices guarantee that b holds the alternative a holds, so the std::get inside the
        // visitor finds it and does not throw.
        if (a.index() != b.index()) return false;
        return std::visit(
            [&](const auto& x) { return sameValue(x, std::get<std::decay_t<decltype(x)>>(b)); }, a);
    } else if constexpr (IsPair<T>::value) {
        return sameValue(a.first, b.first) && sameValue(a.second, b.second);
    } else if constexpr (IsOrderedMap<T>::value) {
        // Entries are compared position by position through at(i), so the same entries in another
        // order count as different.
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameValue(a.at(i), b.at(i))) return false;
        return true;
    } else {
        // Any other type must be an aggregate so that fieldsOf can bind its members.
        static_assert(std::is_aggregate_v<T>, "sameValue needs a plain record");
        auto x = fieldsOf(a);
        auto y = fieldsOf(b);
        // The immediately called template lambda expands one comparison per member; &&
        // short-circuits, so comparison stops at the first differing member in declaration order.
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return (sameValue(std::get<I>(x), std::get<I>(y)) && ...);
        }(std::make_index_sequence<std::tuple_size_v<decltype(x)>>{});
    }
}

}  // namespace marzipod
