/*
 * Checks localPathOf and fileAddressOf against a table of addresses and a round trip.
 */
#include "host/file_addresses.hpp"

#include <gtest/gtest.h>

namespace marzipod::host {
namespace {

struct AddressCase {
    const char* address;
    std::optional<std::string> path;
};

TEST(FileAddresses, OnlyFilesOfThisMachineBecomePaths) {
    // Only file addresses with no host or with localhost, in any case, give a path; escapes are
    // decoded, with non-UTF-8 bytes becoming U+FFFD, while an escaped slash, a relative file:
    // address, another host or another scheme give none.
    const AddressCase cases[] = {
        {"file:///home/ann/Pong.marzipod", "/home/ann/Pong.marzipod"},
        {"file://localhost/home/ann/Pong.marzipod", "/home/ann/Pong.marzipod"},
        {"file://LOCALHOST/tmp/a.marzipod", "/tmp/a.marzipod"},
        {"file:///home/ann/My%20Games/Space%20Race.marzipod", "/home/ann/My Games/Space Race.marzipod"},
        {"file:///home/ann/Caf%C3%A9.marzipod", "/home/ann/Caf\xC3\xA9.marzipod"},
        // A name that is not UTF-8 still arrives, with U+FFFD where the bytes were.
        {"file:///home/ann/Gr%FCn.marzipod", "/home/ann/Gr\xEF\xBF\xBDn.marzipod"},
        {"file://server/share/Pong.marzipod", std::nullopt},
        {"https://example.com/Pong.marzipod", std::nullopt},
        {"sftp://ann@example.com/Pong.marzipod", std::nullopt},
        {"file:Pong.marzipod", std::nullopt},
        {"file:///a%2Fb.marzipod", std::nullopt},
        {"", std::nullopt},
    };
    for (const AddressCase& c : cases) EXPECT_EQ(localPathOf(c.address), c.path) << c.address;
}

TEST(FileAddresses, APathBecomesAnAddressAndBack) {
    std::string path = "/tmp/marzipod-1000/marzipod-play-17 #1.html";
    std::string address = fileAddressOf(path);
    // The space becomes %20 and the # becomes %23, so the # is not read as a fragment and the path
    // comes back whole.
    EXPECT_EQ(address, "file:///tmp/marzipod-1000/marzipod-play-17%20%231.html");
    EXPECT_EQ(localPathOf(address), path);
}

}  // namespace
}  // namespace marzipod::host
