# Installation on a class's computers: the program in bin/, its support files in the data folder
# (share/pim-zuzevuv), the desktop entry, the icon as SVG and in the usual PNG sizes, the story file
# type; and the Debian package made from the same rules (cpack -G DEB).

set(PIM_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/${PIM_DATA_FOLDER_NAME})
set(PIM_ICON_SOURCE ${CMAKE_SOURCE_DIR}/resources/icons/pim-zuzevuv.svg)
set(PIM_ICON_SIZES 16 24 32 48 64 128 256)

# The PNG icons, rendered from the one SVG source at build time.
set(PIM_ICON_OUTPUTS)
foreach(size IN LISTS PIM_ICON_SIZES)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/pim-zuzevuv.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                $<TARGET_FILE:pimAppLib> --icon ${size} ${png} ${PIM_ICON_SOURCE}
        DEPENDS pimAppLib ${PIM_ICON_SOURCE}
        COMMENT "Rendering the program icon at ${size} pixels"
        VERBATIM)
    list(APPEND PIM_ICON_OUTPUTS ${png})
endforeach()
add_custom_target(programIcons ALL DEPENDS ${PIM_ICON_OUTPUTS})

install(TARGETS pim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/appLib.vPref DESTINATION ${PIM_DATA_DESTINATION})
install(DIRECTORY ${CMAKE_BINARY_DIR}/haz DESTINATION ${PIM_DATA_DESTINATION})
install(DIRECTORY ${CMAKE_BINARY_DIR}/pdf DESTINATION ${PIM_DATA_DESTINATION})
install(FILES ${CMAKE_SOURCE_DIR}/resources/install/pim-zuzevuv.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/install/pim-zuzevuv.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PIM_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS PIM_ICON_SIZES)
    install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/pim-zuzevuv.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_PACKAGE_NAME pim-zuzevuv)
set(CPACK_PACKAGE_VENDOR "Pim! Zuzevuv")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Story writing workspace for pupils, in English and French")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pim! Zuzevuv developers <dev@pim-zuzevuv.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The voices that read a story aloud: the program runs without them, the reading button says why.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher, speech-dispatcher-espeak-ng, fonts-opendyslexic")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pupils plan a story with cards and a storyline, write it in a styled manuscript,\n draw random ideas and print it as a small folded booklet.")
set(CPACK_GENERATOR DEB)
include(CPack)
