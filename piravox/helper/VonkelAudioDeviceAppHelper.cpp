// Checks that the server lets us record the source named in a capture request and, if so, adds
// "AudioPathOKKey" = true to the request file. The file is replaced atomically, so the
// application polling it never reads half a file. Exit status 0 when capture works.
//   VonkelAudioDeviceAppHelper REQUEST.xml

#include "PulseServerQuery.h"

#include <plist/plist.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
constexpr std::streamsize kMaxRequestBytes = 1 << 20;

struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using Plist = std::unique_ptr<void, PlistDeleter>;

bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return bytes.size() <= static_cast<size_t>(kMaxRequestBytes);
}

bool replaceFile(const std::string& path, const char* data, size_t size) {
    std::string tmpl = path + ".XXXXXX";
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < size;) {
        const ssize_t n = write(fd, data + done, size - done);
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = (close(fd) == 0) && ok;
    // A request already removed means the application stopped waiting: leave nothing behind.
    ok = ok && access(path.c_str(), F_OK) == 0;
    if (!ok || rename(tmpl.c_str(), path.c_str()) != 0) {
        unlink(tmpl.c_str());
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s REQUEST.xml\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    std::string bytes;
    if (!readFile(path, bytes) || bytes.empty()) return 1;
    plist_t parsed = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &parsed);
    Plist request(parsed);
    if (!request || plist_get_node_type(request.get()) != PLIST_DICT) return 1;

    std::string source;
    if (plist_t node = plist_dict_get_item(request.get(), "AudioPathKey");
        node && plist_get_node_type(node) == PLIST_STRING) {
        char* value = nullptr;
        plist_get_string_val(node, &value);
        if (value) source = value;
        std::free(value);
    }
    if (source.empty()) source = "@DEFAULT_MONITOR@";
    if (!PulseServerQuery::canRecordFrom(source)) return 1;

    plist_dict_set_item(request.get(), "AudioPathOKKey", plist_new_bool(1));
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(request.get(), &xml, &length);
    if (!xml) return 1;
    const bool written = replaceFile(path, xml, length);
    plist_to_xml_free(xml);
    return written ? 0 : 1;
}
