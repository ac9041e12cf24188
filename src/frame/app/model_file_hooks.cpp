/*
 * Gives the File menu its write, read and unsaved callbacks, which hold the model and the saved
 * text by reference, so both must outlive the menu's use of them.
 */
#include "frame/app/model_file_hooks.h"

#include <utility>

#include "base/code_page.h"
#include "frame/model/model_file.h"

namespace frame {

void InstallModelFileHooks(exchange::FileMenu& menu, FrameModel& model, SavedModelText& saved,
                           std::function<void()> afterRead) {
  menu.writeModel = [&model, &saved](const std::filesystem::path& file, const std::string& title, std::string& message) {
    if (SaveModelFile(file, model, title, message)) {
      saved.Remember(model);
      return true;
    }
    // A failed save leaves the remembered text as it was, and its UTF-8 message is turned to CP866
    // for the menu.
    message = text::Utf8ToCp866(message);
    return false;
  };
  menu.readModel = [&model, &saved, afterRead = std::move(afterRead)](const std::filesystem::path& file,
                                                                         std::string& title, base::FileError& error) {
    // A failed read returns before the title and the remembered text change and before afterRead
    // runs.
    if (!LoadModelFile(file, model, error)) return false;
    title = model.title;
    saved.Remember(model);
    afterRead();
    return true;
  };
  menu.unsaved = [&model, &saved] { return saved.Changed(model); };
}

}  // namespace frame
