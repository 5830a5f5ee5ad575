#include "CheckedFileStream.h"

#include "FileSizeLimit.h"
#include "Fixtures.h"

#include <taglib/tbytevectorstream.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

using testsupport::TempDir;

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TagLib::ByteVector randomBytes(std::mt19937& random, size_t size) {
    TagLib::ByteVector bytes(unsigned(size), '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[unsigned(i)] = char(random());
    return bytes;
}

// TagLib's in-memory stream is the reference: the same edits, made at random places and of
// random sizes (some larger than the chunk the file is moved in), leave the file holding what
// the memory stream holds, with the position where it leaves its own.
TEST(CheckedFileStream, EditsAsTagLibsOwnStreamDoes) {
    std::mt19937 random(20261216);
    TempDir dir;
    const std::string path = dir.file("file.bin");
    const TagLib::ByteVector start = randomBytes(random, 3 << 20);
    testsupport::writeFile(path, std::string(start.data(), start.size()));
    TagLib::ByteVectorStream memory(start);
    CheckedFileStream file(path);
    ASSERT_TRUE(file.isOpen());
    ASSERT_FALSE(file.readOnly());

    auto sizeUpTo = [&](long limit) {
        // Mostly tag-sized, now and then several megabytes.
        const long most = random() % 8 == 0 ? (5L << 20) : 70000L;
        return std::min<long>(limit, long(random() % (unsigned long)(most + 1)));
    };
    for (int step = 0; step < 120; ++step) {
        SCOPED_TRACE(step);
        const long length = memory.length();
        const long at = long(random() % (unsigned long)(length + 1));
        switch (random() % 5) {
        case 0: {
            const TagLib::ByteVector data = randomBytes(random, size_t(sizeUpTo(1L << 23)));
            const unsigned long replace = (unsigned long)sizeUpTo(length - at);
            memory.insert(data, (unsigned long)at, replace);
            file.insert(data, (unsigned long)at, replace);
            break;
        }
        case 1: {
            const unsigned long count = (unsigned long)sizeUpTo(length - at);
            memory.removeBlock((unsigned long)at, count);
            file.removeBlock((unsigned long)at, count);
            break;
        }
        case 2: {
            const TagLib::ByteVector data = randomBytes(random, size_t(sizeUpTo(1L << 20)));
            memory.seek(at);
            file.seek(at);
            memory.writeBlock(data);
            file.writeBlock(data);
            break;
        }
        case 3: {
            const unsigned long count = (unsigned long)sizeUpTo(1L << 21);
            memory.seek(-long(count % (unsigned long)(length + 1)), TagLib::IOStream::End);
            file.seek(-long(count % (unsigned long)(length + 1)), TagLib::IOStream::End);
            ASSERT_EQ(file.readBlock(count), memory.readBlock(count));
            break;
        }
        case 4: {
            const long cut = long(random() % (unsigned long)(length + 1));
            memory.truncate(cut);
            file.truncate(cut);
            break;
        }
        }
        ASSERT_EQ(file.length(), memory.length());
        ASSERT_EQ(file.tell(), memory.tell());
    }
    EXPECT_FALSE(file.failed());
    const std::string onDisk = bytesOf(path);
    EXPECT_TRUE(onDisk == std::string(memory.data()->data(), memory.data()->size()));
}

// Every way a write can fail is remembered: past the file-size limit by a write, by an insert
// that moves the rest of the file on, and a truncation that cannot be made.
TEST(CheckedFileStream, RemembersAWriteThatFailed) {
    TempDir dir;
    const std::string path = dir.file("file.bin");
    const std::string content(100000, 'x');
    const struct {
        const char* name;
        void (*edit)(CheckedFileStream&);
        int error;
    } cases[] = {
        {"write past the limit",
         [](CheckedFileStream& s) {
             s.seek(0, TagLib::IOStream::End);
             s.writeBlock(TagLib::ByteVector(10, 'y'));
         },
         EFBIG},
        {"insert that grows the file",
         [](CheckedFileStream& s) { s.insert(TagLib::ByteVector(4096, 'y'), 10, 0); }, EFBIG},
        {"truncate to a negative length", [](CheckedFileStream& s) { s.truncate(-1); }, EINVAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::writeFile(path, content);
        CheckedFileStream stream(path);
        ASSERT_TRUE(stream.isOpen());
        EXPECT_FALSE(stream.changed());
        {
            testsupport::FileSizeLimit limit(content.size());
            stream.insert(TagLib::ByteVector(5, 'z'), 0, 5); // in place: needs no room
            EXPECT_FALSE(stream.failed());
            EXPECT_TRUE(stream.changed());
            c.edit(stream);
        }
        EXPECT_TRUE(stream.failed());
        EXPECT_EQ(stream.error(), c.error);
    }
    EXPECT_FALSE(CheckedFileStream(dir.file("missing.bin")).isOpen());
}

// A file is known to hold what it held as long as no byte of it was written: a failure before
// the first byte leaves it unchanged; the first failure is the one told.
TEST(CheckedFileStream, AFailureBeforeAnyWriteChangesNothing) {
    TempDir dir;
    const std::string path = dir.file("file.bin");
    const std::string content(100000, 'x');
    testsupport::writeFile(path, content);
    CheckedFileStream stream(path);
    {
        testsupport::FileSizeLimit limit(0);
        stream.insert(TagLib::ByteVector(4096, 'y'), 10, 0);
        stream.truncate(-1);
    }
    EXPECT_TRUE(stream.failed());
    EXPECT_EQ(stream.error(), EFBIG);
    EXPECT_FALSE(stream.changed());
    EXPECT_TRUE(bytesOf(path) == content);
}

} // namespace
