// Exits 0 when it could take the named mutex given as its argument, 1 when another
// process holds it, 2 on any other failure.
#include <boost/interprocess/sync/named_mutex.hpp>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    try {
        boost::interprocess::named_mutex mutex(boost::interprocess::open_only, argv[1]);
        if (!mutex.try_lock()) return 1;
        mutex.unlock();
        return 0;
    } catch (const std::exception&) {
        return 2;
    }
}
