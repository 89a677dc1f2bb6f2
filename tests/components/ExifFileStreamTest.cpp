#include "components/VuFileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace lumadesk;

namespace {

class ExifFileStreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vufile-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        FDir = tmpl;
        // A name that is not valid UTF-8 is still a Linux file name.
        FFile = FDir + "/写真 \xff.jpg";
        std::ofstream(FFile, std::ios::binary) << "0123456789";
    }
    void TearDown() override { std::filesystem::remove_all(FDir); }
    std::string FDir, FFile;
};

} // namespace

TEST_F(ExifFileStreamTest, ReadsSeeksAndReportsSize)
{
    TVuWideFileStream s(FFile, fmOpenRead | fmShareExclusive);
    EXPECT_EQ(s.FileName(), FFile);
    EXPECT_GE(s.Handle(), 0);
    EXPECT_EQ(s.Size(), 10);
    char buf[4] = {};
    EXPECT_TRUE(s.Seek(7));
    EXPECT_EQ(s.Read(buf, 4), 3u); // the file ends
    EXPECT_EQ(std::string(buf, 3), "789");
    EXPECT_EQ(s.Position(), 10);
    EXPECT_FALSE(s.ReadBuffer(buf, 1));
    EXPECT_FALSE(s.Seek(-1));
    EXPECT_TRUE(s.Seek(0));
    EXPECT_TRUE(s.ReadBuffer(buf, 2));
    EXPECT_EQ(std::string(buf, 2), "01");
}

TEST_F(ExifFileStreamTest, OpenFailureNamesTheExpandedFile)
{
    const std::string cwd = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(FDir.c_str()), 0);
    try {
        TVuWideFileStream s("sub/../missing.jpg", fmOpenRead);
        ADD_FAILURE() << "opened";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(std::string(e.what()), "VuWideFileStreamOpenError: " + FDir + "/missing.jpg");
    }
    ASSERT_EQ(chdir(cwd.c_str()), 0);
}

TEST_F(ExifFileStreamTest, OnlyReadingModesOpen)
{
    for (std::uint16_t mode : {fmOpenRead, std::uint16_t(fmOpenRead | fmShareDenyWrite), fmShareDenyNone})
        EXPECT_NO_THROW(TVuWideFileStream(FFile, mode)) << mode;
    // Writing, creating and the invalid access and sharing values are refused; the file is kept.
    for (std::uint16_t mode : {std::uint16_t(1), std::uint16_t(2), std::uint16_t(3), fmCreate, std::uint16_t(0x50)})
        EXPECT_THROW(TVuWideFileStream(FFile, mode), EFOpenError) << mode;
    EXPECT_EQ(std::filesystem::file_size(FFile), 10u);
}

TEST_F(ExifFileStreamTest, FileExistsOnlyForFiles)
{
    EXPECT_TRUE(FileExistsW(FFile));
    EXPECT_FALSE(FileExistsW(FDir));
    EXPECT_FALSE(FileExistsW(FDir + "/missing"));
    EXPECT_FALSE(FileExistsW(""));
    std::filesystem::create_symlink(FFile, FDir + "/link.jpg");
    EXPECT_TRUE(FileExistsW(FDir + "/link.jpg"));
}
