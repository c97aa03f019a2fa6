# Installation under the prefix and the Debian package (cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS vestrel-formula RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
configure_file(${VESTREL_ROOT}/packaging/vestrel-formula.1
               ${CMAKE_BINARY_DIR}/packaging/vestrel-formula.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/vestrel-formula.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(TARGET vestrel)
    install(TARGETS vestrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${VESTREL_ROOT}/packaging/vestrel.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size 16 24 32 48 64 128 256)
        install(FILES ${VESTREL_ROOT}/packaging/icons/${size}x${size}/vestrel.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
endif()

set(CPACK_PACKAGE_NAME vestrel)
set(CPACK_PACKAGE_VENDOR "Vestrel")
set(CPACK_PACKAGE_CONTACT "Vestrel maintainers <vestrel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reference of hyperbolic-function identities for engineers")
set(CPACK_PACKAGE_DESCRIPTION
    "Vestrel writes out products of sh or ch, th/cth quotients and powers sh^n, ch^n as exact sums by text rewriting and draws them as fractions; vestrel-formula prints them as text or LaTeX.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt and libjpeg come from the shared-library scan; the font is not a library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-paratype")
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
