#include "app/OrvaneApplicationBase.h"

namespace orvane::client::core {

OrvaneApplicationBase::OrvaneApplicationBase(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

} // namespace orvane::client::core

#include "moc_OrvaneApplicationBase.cpp"
