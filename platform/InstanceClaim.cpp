/*
 * Lets one process at a time hold a product's name, and lets later ones send a signal to the
 * holder. An flock on a file decides who holds it, and a datagram socket beside that file carries
 * the signal, which the holder polls for with TakeNotification. Both are reached through a
 * descriptor of the folder, which must stay open while an address made from it is in use.
 */
#include "platform/InstanceClaim.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Os {
namespace {

std::string FileName(std::string_view prefix, std::string_view product, std::string_view suffix)
{
    std::string name = std::string(prefix).append(product).append(suffix);
    // A slash in the product's name would otherwise point into another folder.
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// A socket's path has room for only 107 characters, so the folder is named by its descriptor.
sockaddr_un SocketAddress(const Descriptor& folder, std::string_view product)
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string path = "/proc/self/fd/" + std::to_string(folder.Get()) + '/' + FileName("Notify", product, "");
    // The array starts out zeroed and its last byte is never written, so the path always ends in a
    // zero.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

Descriptor OpenSocket()
{
    return Descriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

} // namespace

InstanceClaim::InstanceClaim(std::string folder)
    : m_strFolder(std::move(folder))
{
}

bool InstanceClaim::Claim(std::string_view product)
{
    Release();
    const Descriptor folder = OpenFolder();
    Descriptor lock(openat(folder.Get(), FileName("", product, "Mutex").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    // Only EWOULDBLOCK shows that another holder exists. Any other error gives true, though
    // without lock or socket.
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;
    m_Lock = std::move(lock);

    const sockaddr_un address = SocketAddress(folder, product);
    // bind fails if the name exists. Removing it is right only with the lock held, or a running
    // holder would lose its socket.
    unlink(address.sun_path); // left by an earlier run
    m_Socket = OpenSocket();
    if (bind(m_Socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        m_Socket.Close();
    return true;
}

// Closing the descriptor gives up the flock, while the lock file stays in the folder.
void InstanceClaim::Release()
{
    m_Socket.Close();
    m_Lock.Close();
}

void InstanceClaim::NotifyHolder(std::string_view product) const
{
    const Descriptor folder = OpenFolder();
    const sockaddr_un address = SocketAddress(folder, product);
    // The result is ignored: with no holder listening, the signal is simply lost.
    sendto(OpenSocket().Get(), "!", 1, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

bool InstanceClaim::TakeNotification()
{
    char byte = 0;
    // The socket does not block, so recv fails at once when nothing waits. Each call takes one
    // datagram.
    return m_Socket && recv(m_Socket.Get(), &byte, 1, 0) > 0;
}

// The folder may lie in /tmp, where another user could have made it first.
Descriptor InstanceClaim::OpenFolder() const
{
    mkdir(m_strFolder.c_str(), 0700);
    Descriptor folder(open(m_strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status;
    // Checks the opened descriptor rather than the path, so the folder that was checked is the one
    // that gets used.
    if (!folder || fstat(folder.Get(), &status) != 0 || status.st_uid != geteuid())
        return {};
    return folder;
}

} // namespace Os
