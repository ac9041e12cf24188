// The two programs load the media module from the folder of their executable, on first use.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/media_module.h"

namespace platform {
namespace {

std::filesystem::path ModulePath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path() : program.parent_path()) / MEDIA_MODULE_FILE;
}

const MediaModule& Load() {
  const std::filesystem::path path = ModulePath();
  const std::string what = "модуль окна, печати и рисунков PNG " + path.string();
  void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!module) {
    std::error_code error;
    // The loader's own text names the library that is missing.
    throw MediaModuleMissing(what + (std::filesystem::exists(path, error) ? " не загружается: " + std::string(dlerror())
                                                                          : " не найден"));
  }
  using Entry = const MediaModule* (*)();
  const auto entry = reinterpret_cast<Entry>(dlsym(module, "frame_media_module"));
  if (!entry) throw MediaModuleMissing(what + " не подходит: в нем нет входа frame_media_module");
  return *entry();
}

}  // namespace

const MediaModule& Media() {
  // A failed load throws and is tried again by the next call.
  static const MediaModule& module = Load();
  return module;
}

}  // namespace platform
