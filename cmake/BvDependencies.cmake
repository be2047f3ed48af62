# Every dependency comes from Debian packages (scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS thread filesystem system iostreams date_time chrono)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(LOG4CXX REQUIRED IMPORTED_TARGET liblog4cxx)
pkg_check_modules(SYSTEMD REQUIRED IMPORTED_TARGET libsystemd)
# The client makes web-API requests with libcurl; the helper does not load it.
find_package(CURL REQUIRED)

add_library(bv_deps_base INTERFACE)
add_library(bv::deps_base ALIAS bv_deps_base)
target_link_libraries(bv_deps_base INTERFACE
  Boost::thread Boost::filesystem Boost::system Boost::iostreams Boost::date_time Boost::chrono
  PkgConfig::LOG4CXX PkgConfig::SYSTEMD CURL::libcurl OpenSSL::Crypto OpenSSL::SSL ZLIB::ZLIB Threads::Threads rt)
target_compile_definitions(bv_deps_base INTERFACE
  BOOST_BIND_GLOBAL_PLACEHOLDERS BOOST_ASIO_NO_DEPRECATED_OFF)

# The client's network layer and web-API client.
pkg_check_modules(YAJL REQUIRED IMPORTED_TARGET yajl)
pkg_check_modules(UNBOUND REQUIRED IMPORTED_TARGET libunbound)
pkg_check_modules(LIBPROXY REQUIRED IMPORTED_TARGET libproxy-1.0)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(CARES REQUIRED IMPORTED_TARGET libcares)

add_library(bv_deps_client INTERFACE)
add_library(bv::deps_client ALIAS bv_deps_client)
target_link_libraries(bv_deps_client INTERFACE
  CURL::libcurl PkgConfig::YAJL PkgConfig::UNBOUND PkgConfig::LIBPROXY PkgConfig::MINIZIP PkgConfig::CARES)

# The graphical client: Qt 5.15 from Debian. QtWebKit is linked only by the web
# engine module (ui/webview), which the client loads when a page is first asked for.
find_package(Qt5 5.15 REQUIRED COMPONENTS
  Core Gui Widgets Network Sql Test DBus WebKit WebKitWidgets LinguistTools)
target_link_libraries(bv_deps_client INTERFACE
  Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Sql Qt5::DBus)
