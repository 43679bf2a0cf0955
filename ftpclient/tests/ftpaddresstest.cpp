#include "ftpclient/ftpaddress.h"

#include <gtest/gtest.h>

using namespace ftpaddress;

TEST(FtpAddress, SplitTakesAddressesWithoutSchemeAsFtp)
{
    auto parts = split("ftp.example.com/pub/file.txt");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->scheme, "ftp");
    EXPECT_EQ(parts->server, "ftp.example.com");
    EXPECT_EQ(parts->path, "/pub/file.txt");
    EXPECT_TRUE(isUsableFtp(*parts));

    parts = split("ftp://user:secret@host:2121/a b/c");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->server, "host");
    EXPECT_EQ(parts->port, 2121);
    EXPECT_EQ(parts->path, "/a b/c");

    // A port after a bare host name is still an FTP address.
    parts = split("host.example:21/x");
    ASSERT_TRUE(parts);
    EXPECT_TRUE(isUsableFtp(*parts));

    // Another scheme, or no server at all, is no usable FTP address.
    parts = split("http://www.example.com/");
    ASSERT_TRUE(parts);
    EXPECT_FALSE(isUsableFtp(*parts));
    for (const char *bad : {"", "   ", "ftp://", "ftp:///pub"}) {
        parts = split(bad);
        EXPECT_TRUE(!parts || !isUsableFtp(*parts)) << bad;
    }
    // Odd but harmless input never breaks the split.
    const QString longName = QString(5000, 'a') + ".example.com";
    // A host name longer than any the network allows is no usable address.
    const auto tooLong = split(longName);
    EXPECT_FALSE(tooLong && isUsableFtp(*tooLong));
    parts = split(QStringLiteral("ftp://città.example/è"));
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->path, QStringLiteral("/è"));
}

TEST(FtpAddress, PathWalkNamesAndItemPaths)
{
    QString rest = "//pub//sub dir/file.txt/";
    QStringList names;
    for (QString name = nextName(&rest); !name.isEmpty(); name = nextName(&rest))
        names << name;
    EXPECT_EQ(names, (QStringList{"pub", "sub dir", "file.txt"}));
    EXPECT_TRUE(rest.isEmpty());

    EXPECT_EQ(itemPath({}), "/");
    EXPECT_EQ(itemPath({"pub"}), "/pub");
    EXPECT_EQ(itemPath({"pub", "a b"}), "/pub/a b");
}

TEST(FtpAddress, HistoryKeepsFiveMostRecentFirstWithoutDuplicates)
{
    AddressHistory history;
    for (const char *a : {"a", "b", "c", "d", "e"})
        history.add(a);
    EXPECT_EQ(history.entries(), (QStringList{"e", "d", "c", "b", "a"}));
    history.add("c");
    EXPECT_EQ(history.entries(), (QStringList{"c", "e", "d", "b", "a"}));
    history.add("f");
    EXPECT_EQ(history.entries(), (QStringList{"f", "c", "e", "d", "b"}));
    history.add("F"); // case counts
    EXPECT_EQ(history.entries().first(), "F");
    EXPECT_EQ(history.entries().size(), 5);
}
