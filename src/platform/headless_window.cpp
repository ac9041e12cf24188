/*
 * Implements the window operations that need no screen: opening, resizing and answering a
 * question. Opening and resizing queue a Paint event for the program to poll, and questions take
 * their answer from the script.
 */
#include "platform/headless_window.h"

namespace platform {

HeadlessWindow::HeadlessWindow(Size client, KeyScript script, std::ostream& messages)
    : pixels_(client.width, client.height, kWindowBackground), input_(std::move(script), messages) {}

void HeadlessWindow::Open(std::string_view titleCp1251, Size, bool) {
  // A second Open() changes neither title nor queue.
  if (open_) return;
  open_ = true;
  title_ = std::string(titleCp1251);
  input_.Post({.kind = WindowEvent::Kind::Paint});
}

bool HeadlessWindow::AskYesNo(const YesNoQuestion& question) {
  lastQuestion_ = std::string(question.question);
  lastQuestionFrame_ = std::string(question.caption) + "|" + std::string(question.yes) + "|" + std::string(question.no);
  // Without a scripted answer the question counts as answered no.
  return input_.TakeCloseAnswer().value_or(false);
}

void HeadlessWindow::ResizeClient(Size size) {
  pixels_.Resize(size.width, size.height);
  input_.Post({.kind = WindowEvent::Kind::Paint});
}

}  // namespace platform
