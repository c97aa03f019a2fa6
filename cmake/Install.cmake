# Installation under the prefix and the Debian package (cpack -G DEB).
include(GNUInstallDirs)
include(${VESTREL_ROOT}/cmake/BuildSettings.cmake)

# The homepage, maintainer address and AppStream id follow the maker's web address unless
# set themselves: www.example.org gives https://www.example.org/, vestrel@example.org and
# org.example.vestrel.
string(REGEX REPLACE "^www\\." "" vestrel_domain "${VESTREL_WEB_ADDRESS}")
if(NOT VESTREL_HOMEPAGE)
    set(VESTREL_HOMEPAGE "https://${VESTREL_WEB_ADDRESS}/")
endif()
if(NOT VESTREL_PACKAGE_MAINTAINER)
    set(VESTREL_PACKAGE_MAINTAINER "Vestrel developers <vestrel@${vestrel_domain}>")
endif()
if(NOT VESTREL_APPSTREAM_ID)
    string(REPLACE "." ";" labels "${vestrel_domain}")
    list(REVERSE labels)
    list(APPEND labels vestrel)
    list(JOIN labels "." VESTREL_APPSTREAM_ID)
endif()

# The manual pages and the AppStream metadata are templates (.in) that get the version here;
# the pages themselves are read in the build folder (man build/packaging/vestrel.1) or
# installed. Debian wants the manual pages and the changelog compressed, without a timestamp (-n), so
# that the same sources give the same package.
find_program(GZIP gzip REQUIRED)
set(vestrel_package_files)
function(vestrel_configure_gzipped source name)
    set(plain ${CMAKE_BINARY_DIR}/packaging/${name})
    configure_file(${source} ${plain} @ONLY)
    add_custom_command(OUTPUT ${plain}.gz
                       COMMAND ${GZIP} -9nkf ${plain}
                       DEPENDS ${plain}
                       VERBATIM)
    set(vestrel_package_files ${vestrel_package_files} ${plain}.gz PARENT_SCOPE)
endfunction()

set(docdir ${CMAKE_INSTALL_DATADIR}/doc/vestrel)
configure_file(${VESTREL_ROOT}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright DESTINATION ${docdir})
# The package's version has no Debian revision: a native package's changelog.gz.
vestrel_configure_gzipped(${VESTREL_ROOT}/packaging/changelog changelog)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${docdir})

install(TARGETS vestrel-formula RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
vestrel_configure_gzipped(${VESTREL_ROOT}/packaging/vestrel-formula.1.in vestrel-formula.1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/vestrel-formula.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(TARGET vestrel)
    install(TARGETS vestrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    vestrel_configure_gzipped(${VESTREL_ROOT}/packaging/vestrel.1.in vestrel.1)
    install(FILES ${CMAKE_BINARY_DIR}/packaging/vestrel.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${VESTREL_ROOT}/packaging/vestrel.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file(${VESTREL_ROOT}/packaging/vestrel.metainfo.xml.in
                   ${CMAKE_BINARY_DIR}/packaging/${VESTREL_APPSTREAM_ID}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/packaging/${VESTREL_APPSTREAM_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size 16 24 32 48 64 128 256)
        install(FILES ${VESTREL_ROOT}/packaging/icons/${size}x${size}/vestrel.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES ${VESTREL_ROOT}/packaging/icons/scalable/vestrel.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
add_custom_target(vestrel_package_files ALL DEPENDS ${vestrel_package_files})

# A stripped install (the package) also drops the compilers' version strings, as Debian's
# own packages do; strip leaves them.
if(CMAKE_OBJCOPY)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            foreach(program vestrel vestrel-formula)
                set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
                if(EXISTS \"\${path}\")
                    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                            \"\${path}\" COMMAND_ERROR_IS_FATAL ANY)
                endif()
            endforeach()
        endif()")
endif()

set(CPACK_PACKAGE_NAME vestrel)
set(CPACK_PACKAGE_VENDOR "Vestrel")
set(CPACK_PACKAGE_CONTACT "${VESTREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reference of hyperbolic-function identities for engineers")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${VESTREL_ROOT}/packaging/description.txt)
set(CPACK_RESOURCE_FILE_LICENSE ${VESTREL_ROOT}/LICENSE)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VESTREL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt and libjpeg come from the shared-library scan; the font is not a library, and MPFR is
# opened by vestrel-formula --check at run time (dlopen), which the scan cannot see: 3.1.3
# is the oldest version whose symbols file lists every function the check takes from it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-dejavu-extra, fonts-paratype, libmpfr6 (>= 3.1.3)")
# The window draws natively on a Wayland desktop with Qt's Wayland plugin, which apt installs
# with it by default; without it, it draws through X (also XWayland) or says in one line
# which package is missing, so an X-only machine can leave the plugin out.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package check builds the .deb, so it runs only in the plain build.
if(VESTREL_TESTS AND NOT VESTREL_SANITIZE AND TARGET vestrel)
    find_program(DPKG_DEB dpkg-deb)
    if(DPKG_DEB)
        add_test(NAME debian_package
                 COMMAND ${VESTREL_ROOT}/scripts/check-package.sh ${CMAKE_BINARY_DIR})
        set_tests_properties(debian_package PROPERTIES RUN_SERIAL TRUE TIMEOUT 600)
    endif()
endif()
