// Scribbling over the design state, and comparing two states whole: what the tests use to show
// that a step leaves nothing behind (an earlier motor's values, a failed run's figures), whatever
// the variables held before it.
#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/design_state.h"

namespace veltrano::test {

// What an earlier motor or run may have left: the variable away from its start value.
template <class T>
void Scribble(T& v) {
  if constexpr (std::is_same_v<T, Flag>)
    v = true;
  else if constexpr (std::is_same_v<T, Text>)
    v = "x";
  else if constexpr (std::is_same_v<T, SingleArray>)
    v.assign(50, 7.0f);
  else if constexpr (std::is_same_v<T, IntegerArray11>)
    v.fill(7);
  else
    v = 7;
}

// Every variable of `s` by name with its exact value (numbers by their bits, arrays element by
// element), in declaration order: two states are the same exactly when these are.
inline std::vector<std::pair<std::string, std::string>> ExactValues(const DesignState& s) {
  std::vector<std::pair<std::string, std::string>> values;
  const auto bits = [](auto x) {
    using X = decltype(x);
    if constexpr (std::is_same_v<X, Single>) return std::to_string(std::bit_cast<std::uint32_t>(x));
    else if constexpr (std::is_same_v<X, Double>) return std::to_string(std::bit_cast<std::uint64_t>(x));
    else return std::to_string(x);
  };
  s.ForEach([&](const char* name, const auto& v) {
    using V = std::decay_t<decltype(v)>;
    std::string text;
    if constexpr (std::is_same_v<V, Text>) {
      text = v;
    } else if constexpr (std::is_same_v<V, SingleArray> || std::is_same_v<V, IntegerArray11>) {
      for (const auto& e : v) text += bits(e) + " ";
    } else {
      text = bits(v);
    }
    values.emplace_back(name, std::move(text));
  });
  return values;
}

}  // namespace veltrano::test
