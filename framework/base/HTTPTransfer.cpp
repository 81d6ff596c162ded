/*
 * Numbers transfers from a shared counter and holds up their destruction while a worker is busy.
 */
#include "framework/base/HTTPTransfer.h"

#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Fw {
namespace {

constexpr uint32_t kPollMilliseconds = 20;

int gNextTransferId = 1;

} // namespace

HTTPTransfer gHTTPTransfer;

HTTPTransfer::HTTPTransfer()
    : m_iId(gNextTransferId++)
{
}

HTTPTransfer::~HTTPTransfer()
{
    // Set before the wait, so that a busy worker can learn that it should end.
    m_bStop = true;
    while (m_bBusy)
        Os::Current().GetClock().Sleep(kPollMilliseconds);
}

} // namespace Fw
