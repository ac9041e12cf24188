/*
 * Looks an errno value up in a fixed table, row by row, and returns its Russian cause as a new
 * string.
 */
#include "base/io_cause.h"

#include <cerrno>
#include <string_view>

namespace base {
namespace {

struct Cause {
  int code;
  std::string_view text;
};

// Different codes may share one text, as EMFILE and ENFILE do. The search stops at the first
// match, so a second row for the same code would never be reached.
constexpr Cause kCauses[] = {
    {EACCES, "нет прав доступа"},
    {EPERM, "операция не разрешена"},
    {EROFS, "диск только для чтения"},
    {ENOSPC, "диск полон"},
    {EDQUOT, "исчерпана дисковая квота"},
    {EFBIG, "файл слишком велик"},
    {ENOENT, "файл не найден"},
    {ENOTDIR, "нет такой папки"},
    {EISDIR, "это папка, а не файл"},
    {EEXIST, "файл уже есть"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {ELOOP, "слишком много ссылок в имени"},
    {EMFILE, "открыто слишком много файлов"},
    {ENFILE, "открыто слишком много файлов"},
    {ENOMEM, "не хватило памяти"},
    {EIO, "ошибка ввода-вывода"},
    {EBUSY, "файл занят"},
    {ETXTBSY, "файл занят"},
    {EXDEV, "файл на другом диске"},
    {EINVAL, "недопустимый аргумент"},
    {ENXIO, "нет такого устройства"},
    {ENODEV, "нет такого устройства"},
    {EPIPE, "канал закрыт"},
    {EBADF, "файл не открыт"},
    {EAGAIN, "ресурс временно недоступен"},
    {EINTR, "прервано"},
};

}  // namespace

std::string IoCause(int code) {
  for (const Cause& c : kCauses)
    if (c.code == code) return std::string(c.text);
  // The number is kept so that a code without a row can still be told from EIO, which has the same
  // words alone.
  return "ошибка ввода-вывода " + std::to_string(code);
}

}  // namespace base
