#pragma once
// The picture of a model without the menus: the main window's parts over a model of their own,
// the picture installed. The batch outputs draw through it.

#include <cstdint>
#include <filesystem>

#include "display/device/window_device.h"
#include "frame/model/frame_model.h"
#include "frame/model/model_file.h"
#include "programs/main_window.h"

namespace programs {

struct PictureSession {
  // The stores' scratch files go to `dir`.
  PictureSession(const frame::Variant& variant, display::WindowDevice& device, std::int64_t heapBudget,
                 const std::filesystem::path& dir);
  PictureSession(const PictureSession&) = delete;
  PictureSession& operator=(const PictureSession&) = delete;

  // Reads the model and fits the scales to it; false with the error when it cannot be read.
  bool Load(const std::filesystem::path& file, base::FileError& error);
  // The whole picture fills the drawing window, and is drawn.
  void FitAndRedraw();

  frame::FrameModel model;
  MainWindow window;
};

}  // namespace programs
