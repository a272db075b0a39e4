# `cpack -G DEB` in the build folder makes an installable Debian package of
# what `cmake --install` puts in place.
set(CPACK_PACKAGE_NAME gridvale)
set(CPACK_PACKAGE_VENDOR "Gridvale developers")
set(CPACK_PACKAGE_CONTACT "Gridvale developers <gridvale@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design aid for residential blocks and nested networks")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://gridvale.example.org/")
# The libraries it links, and so Qt, come from dpkg-shlibdeps; Qt's own
# texts (standard buttons, file dialogs) in Dutch come with its translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, hicolor-icon-theme")
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Gridvale sizes a residential building block of terraced houses with
gardens between four streets, shows its key figures (houses per hectare,
floor space index, parking, the shares for sale, paved and green) and
draws the plan to scale. A second screen draws a hierarchy of road and
water networks at nested scales over one another.

Designs are kept in .gridvale files; the same program runs headless from
the command line, so variants can be scripted and swept.")

include(CPack)
