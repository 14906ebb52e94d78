/*
 * Folds one-character keys to upper case and splits a paste into single typed keys.
 */
#include "platform/keys.h"

#include <cctype>

namespace numbrax2 {

namespace keys {

std::string upper(const std::string& key) {
  if (key.size() != 1) return key;
  // The cast keeps bytes above 127 from reaching toupper as negative values.
  return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
}

std::vector<std::string> pastedKeys(const std::string& key) {
  std::vector<std::string> typed;
  if (!isPaste(key)) return typed;
  // Starts past the two lead bytes, so a pasted "A\nb" yields "A" and "b".
  for (std::size_t i = pasteLead.size(); i < key.size(); ++i)
    if (key[i] >= 32 && key[i] <= 126) typed.emplace_back(1, key[i]);
  return typed;
}

}  // namespace keys

}  // namespace numbrax2
