#pragma once
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace selvane::test {

// Lets the event loop run until the condition holds or the time is up; the condition's last value.
template <class Condition>
bool WaitUntil(Condition condition, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

}  // namespace selvane::test
