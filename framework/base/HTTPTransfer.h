// The identity and the shutdown handshake of a background download. The game goes online for nothing, so no
// operation starts one.
#pragma once

#include <atomic>

namespace Fw {

class HTTPTransfer {
public:
    HTTPTransfer();
    // Asks the worker to stop and waits until it is no longer busy.
    ~HTTPTransfer();

    int GetId() const { return m_iId; }

    // The worker's side.
    void SetBusy(bool busy) { m_bBusy = busy; }
    bool IsAskedToStop() const { return m_bStop; }

private:
    int m_iId;
    std::atomic<bool> m_bBusy = false;
    std::atomic<bool> m_bStop = false;
};

extern HTTPTransfer gHTTPTransfer;

} // namespace Fw
