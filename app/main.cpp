// The program's entry point; the whole start-up lives in runClient.
#include "app/runClient.h"

int main(int argc, char** argv)
{
    return orvane::client::runClient(argc, argv);
}
