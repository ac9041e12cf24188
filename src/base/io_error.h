#pragma once
// A run-time input/output failure (a temporary file that cannot be written, a full disk): it
// carries its code and place up to the menu loop or the command line, which report it and go on
// with the model intact.

#include <stdexcept>
#include <string>

namespace base {

class IoError : public std::runtime_error {
 public:
  // place: the routine or file that failed; code: errno or our own number.
  IoError(std::string place, int code, const std::string& what)
      : std::runtime_error(what), place_(std::move(place)), code_(code) {}
  const std::string& place() const { return place_; }
  int code() const { return code_; }

 private:
  std::string place_;
  int code_;
};

}  // namespace base
