#include "base/io_cause.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(IoCause, NamesTheCommonFailuresInRussian) {
  const struct {
    int code;
    const char* cause;
  } cases[] = {
      {EACCES, "нет прав доступа"},     {ENOSPC, "диск полон"},          {ENOENT, "файл не найден"},
      {ENOTDIR, "нет такой папки"},     {EROFS, "диск только для чтения"}, {EISDIR, "это папка, а не файл"},
  };
  for (const auto& c : cases) EXPECT_EQ(base::IoCause(c.code), c.cause) << c.code;
}

TEST(IoCause, AnUnlistedCodeIsNamedByItsNumber) { EXPECT_EQ(base::IoCause(100000), "ошибка ввода-вывода 100000"); }

}  // namespace
