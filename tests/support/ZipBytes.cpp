#include "support/ZipBytes.h"

#include <minizip/zip.h>

#include "io/Files.h"
#include "support/Paths.h"

namespace qan::test {

std::string zipBytes(const ZipEntries& entries, int level) {
    const TempDir folder;
    const std::string path = folder.path() / "made.zip";
    const zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, level ? Z_DEFLATED : 0, level);
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return Files::sharedInstance().read(path).value();
}

}  // namespace qan::test
