/*
 * Serves named entries from a zip archive or from a map in memory, and hands out shared pictures
 * on top of either. Opening a zip first measures its directory and then, unless told otherwise,
 * unpacks each entry once to find damage; later reads go through the same ReadAt. Failures while
 * opening throw PackageError, whereas a failed read of an entry returns nothing. A Picture holds
 * its package and a name, and fetches its bytes through the package when asked.
 */
#include "platform/package.h"

#include <zip.h>

#include "platform/handle.h"

namespace brockwen {
namespace {

// A damaged or hostile archive may claim any size, and is refused by its directory before anything is read.
// The largest game's package is a few tens of megabytes.
constexpr zip_uint64_t LargestEntry = 32 << 20;
constexpr zip_uint64_t LargestWhole = 256 << 20;

class ZipPackage final : public Package {
 public:
  ZipPackage(const std::filesystem::path& path, Check check) {
    Open(zip_source_file_create(path.c_str(), 0, -1, nullptr), check);
  }

  explicit ZipPackage(std::string archiveBytes) : bytes(std::move(archiveBytes)) {
    Open(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), Check::EveryEntry);
  }

  bool Has(const std::string& entry) override {
    return zip_name_locate(archive.get(), entry.c_str(), 0) >= 0;
  }

  std::optional<std::string> Read(const std::string& entry) override {
    const zip_int64_t index = zip_name_locate(archive.get(), entry.c_str(), 0);
    return index < 0 ? std::nullopt : ReadAt(index);
  }

 private:
  void Open(zip_source_t* opened, Check check) {
    // The source must be freed here if opening fails, since libzip takes it over only on success.
    Handle<zip_source_t, zip_source_free> source(opened);
    if (!source) throw PackageError("the package cannot be opened");
    zip_error_t error;
    zip_error_init(&error);
    archive.reset(zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    // Copied before the error is finished, because the text may belong to it.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) throw PackageError(reason);
    static_cast<void>(source.release());  // The archive owns it now.

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count <= 0) throw PackageError("the package is empty");
    zip_uint64_t whole = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
      zip_stat_t status;
      if (zip_stat_index(archive.get(), index, 0, &status) != 0 || !(status.valid & ZIP_STAT_SIZE)) {
        throw PackageError("an entry of the package is damaged");
      }
      // The single entry is tested first, so what is added is at most 32 MiB and the sum cannot
      // wrap around. Nine entries of 30 MiB each pass the first test, but the ninth brings the sum
      // to 270 MiB, over 256, and is refused.
      if (status.size > LargestEntry || (whole += status.size) > LargestWhole) {
        throw PackageError("the package claims to unpack to more than a game can hold");
      }
    }
    if (check == Check::DirectoryOnly) return;
    // The content is thrown away; the point is to decompress it and have its checksum compared.
    for (zip_int64_t index = 0; index < count; ++index) {
      if (!ReadAt(index)) throw PackageError("an entry of the package is damaged");
    }
  }

  // Returns nothing when the data is shorter or longer than the directory says, or when its
  // checksum does not match. The size is tested again because it decides how much memory is set
  // aside.
  std::optional<std::string> ReadAt(zip_uint64_t index) {
    zip_stat_t status;
    if (zip_stat_index(archive.get(), index, 0, &status) != 0 || status.size > LargestEntry) return {};
    const Handle<zip_file_t, zip_fclose> file(zip_fopen_index(archive.get(), index, 0));
    if (!file) return {};
    std::string content(status.size, '\0');
    if (zip_fread(file.get(), content.data(), content.size()) != std::ssize(content)) return {};
    // The checksum is compared only by a read that meets the end.
    if (char beyond; zip_fread(file.get(), &beyond, 1) != 0) return {};
    return content;
  }

  // libzip reads from this buffer without copying it, so it must stay unchanged while the archive
  // is open. It is declared before the archive in order to be destroyed after it.
  std::string bytes;
  Handle<zip_t, zip_discard> archive;
};

class MemoryPackage final : public Package {
 public:
  explicit MemoryPackage(Entries entries) : entries(std::move(entries)) {}

  bool Has(const std::string& entry) override { return entries.contains(entry); }

  std::optional<std::string> Read(const std::string& entry) override {
    return Has(entry) ? std::optional(entries.at(entry)) : std::nullopt;
  }

 private:
  Entries entries;
};

}  // namespace

std::shared_ptr<Package> Package::OpenZipFile(const std::filesystem::path& path, Check check) {
  return std::make_shared<ZipPackage>(path, check);
}

std::shared_ptr<Package> Package::OpenZipBytes(std::string bytes) {
  return std::make_shared<ZipPackage>(std::move(bytes));
}

std::shared_ptr<Package> Package::Holding(Entries entries) {
  return std::make_shared<MemoryPackage>(std::move(entries));
}

Picture Package::FindPicture(const std::string& name) {
  Picture picture;
  // The map holds weak pointers because a source keeps its package alive; strong ones would form a
  // circle and neither would be freed. Once the last handle to a picture is gone, lock gives null,
  // and a new source replaces the old entry below.
  if (const auto known = pictures.find(name); known != pictures.end()) picture.source = known->second.lock();
  if (!picture && Has(PictureEntry(name))) {
    picture.source = std::make_shared<const Picture::Source>(shared_from_this(), name);
    pictures[name] = picture.source;
  }
  return picture;
}

const std::string& Picture::Name() const {
  // A static string, so that the returned reference stays valid for a picture without a source.
  static const std::string none;
  return source ? source->name : none;
}

Picture Picture::Sibling(const std::string& name) const {
  return source ? source->package->FindPicture(name) : Picture();
}

// Goes back to the package on each call, as the bytes are not kept here.
std::optional<std::string> Picture::Read() const {
  return source ? source->package->Read(Package::PictureEntry(source->name)) : std::nullopt;
}

}  // namespace brockwen
