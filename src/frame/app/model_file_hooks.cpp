#include "frame/app/model_file_hooks.h"

#include "base/code_page.h"
#include "frame/model/model_file.h"

namespace frame {

void InstallModelFileHooks(exchange::FileMenu& menu, FrameModel& model) {
  menu.writeModel = [&model](const std::filesystem::path& file, const std::string& title, std::string& message) {
    if (SaveModelFile(file, model, title, message)) return true;
    message = text::Utf8ToCp866(message);
    return false;
  };
  menu.readModel = [&model](const std::filesystem::path& file, std::string& title, std::string& message) {
    ReadError error;
    if (!LoadModelFile(file, model, error)) {
      message = text::Utf8ToCp866(error.Describe());
      return false;
    }
    title = model.title;
    return true;
  };
}

}  // namespace frame
