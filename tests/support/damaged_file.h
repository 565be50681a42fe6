// A database file damaged on purpose: one page of an SQLite file overwritten with random bytes
// drawn from a fixed seed, as a failing disk or a stray write would leave it; and a file's bytes,
// to see that nothing was written into it.
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace veltrano::test {

// The whole file; empty when it cannot be read.
inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The page size that an SQLite file's header gives (bytes 16 and 17, big-endian; 1 stands for
// 65536); 0 when the file has no header.
inline std::size_t SqlitePageSize(const std::string& bytes) {
  if (bytes.size() < 100) return 0;
  const std::size_t size = (static_cast<std::size_t>(static_cast<unsigned char>(bytes[16])) << 8) |
                           static_cast<unsigned char>(bytes[17]);
  return size == 1 ? 65536 : size;
}

// Overwrites page `page` (1 is the first) of the SQLite file at `path` with random bytes drawn
// from `seed`. False, the file untouched, when the file has no such page.
inline bool OverwritePage(const std::string& path, std::size_t page, std::uint32_t seed) {
  std::string bytes = FileBytes(path);
  const std::size_t size = SqlitePageSize(bytes);
  if (size == 0 || page == 0 || bytes.size() < page * size) return false;
  std::mt19937 random(seed);
  for (std::size_t i = (page - 1) * size; i < page * size; ++i) bytes[i] = static_cast<char>(random() & 0xFF);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace veltrano::test
