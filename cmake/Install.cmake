# What `cmake --install` puts where, and the Debian package made from it.
include(GNUInstallDirs)

set(MOSARIX_BINARIES mosarix mosarix-script mosarix-tool)
foreach(binary ${MOSARIX_BINARIES})
    if(TARGET ${binary})
        install(TARGETS ${binary} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
        if(EXISTS ${CMAKE_SOURCE_DIR}/docs/man/${binary}.1)
            install(FILES docs/man/${binary}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
        endif()
    endif()
endforeach()

if(TARGET mosarix)
    install(FILES packaging/mosarix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES packaging/io.github.mosarix.Mosarix.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES packaging/mosarix-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME mosarix.xml)
    foreach(size 16 32 48 64 128 256)
        if(EXISTS ${CMAKE_SOURCE_DIR}/packaging/icons/mosarix-${size}.png)
            install(FILES packaging/icons/mosarix-${size}.png
                    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                    RENAME mosarix.png)
        endif()
    endforeach()
endif()

set(CPACK_PACKAGE_NAME mosarix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile, map and palette editor for 256-colour tile-based games")
set(CPACK_PACKAGE_DESCRIPTION
    "MOSARIX edits the graphics of tile-based pictures and games on a 320 x 200 picture of\n\
256 colours: tiles drawn pixel by pixel, clusters pasted into large maps, the colour\n\
map, parts of PCX pictures cut into tiles, one data file and C source export. A\n\
command-line tool turns data files into C source, PNG pictures, palettes and TMX maps.")
set(CPACK_PACKAGE_CONTACT "MOSARIX developers <developers@mosarix.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "MOSARIX developers <developers@mosarix.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
