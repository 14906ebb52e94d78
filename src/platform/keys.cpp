/*
 * Upper-cases one-character keys and passes longer ones through, so scan codes stay intact.
 */
#include "platform/keys.h"

#include <cctype>

namespace numbrax2 {

namespace keys {

std::string upper(const std::string& key) {
  if (key.size() != 1) return key;
  return std::string(1, char(std::toupper((unsigned char)key[0])));
}

}  // namespace keys

}  // namespace numbrax2
