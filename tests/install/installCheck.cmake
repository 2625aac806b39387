# Installs the built program into a scratch prefix and checks what a class's computer gets:
# the program finds its installed support files, the desktop entry is valid, a saved story is
# recognised as the program's file type (by name and by its header bytes), and the Debian package
# holds the program, the desktop entry, the icons and the file type.
#   cmake -DBUILD_DIR=... -DSCRATCH=... -P installCheck.cmake

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "failed (${code}): ${ARGN}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_contains haystack needle what)
    string(FIND "${haystack}" "${needle}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${what}: \"${needle}\" not found in:\n${haystack}")
    endif()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
set(prefix ${SCRATCH}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The installed program reads the idea banks from its data folder, not from the build tree.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{XDG_CONFIG_HOME} ${SCRATCH}/config)
unset(ENV{PIM_PROGRAM_FOLDER})
run(${prefix}/bin/pim --dev ideas titles 2 --seed 7 --lang fr)
string(STRIP "${out}" dealt)
if(dealt STREQUAL "")
    message(FATAL_ERROR "the installed program dealt no idea")
endif()
foreach(file IN ITEMS
        share/pim-zuzevuv/appLib.vPref share/pim-zuzevuv/haz/en/titles.u8 share/pim-zuzevuv/haz/fr/actions.u8
        share/applications/pim-zuzevuv.desktop share/mime/packages/pim-zuzevuv.xml
        share/icons/hicolor/scalable/apps/pim-zuzevuv.svg share/icons/hicolor/48x48/apps/pim-zuzevuv.png
        share/icons/hicolor/256x256/apps/pim-zuzevuv.png)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The PDF guides, under the names the Help menu and the help pages open.
foreach(guide IN ITEMS "Pim User's guide.pdf" "Guide utilisation Pim.pdf" "Pim checklist.pdf"
        "Liste de vérification Pim.pdf" "Pim planning sheets.pdf" "Fiches de planification Pim.pdf")
    if(NOT EXISTS "${prefix}/share/pim-zuzevuv/pdf/${guide}")
        message(FATAL_ERROR "not installed: pdf/${guide}")
    endif()
endforeach()

run(desktop-file-validate ${prefix}/share/applications/pim-zuzevuv.desktop)

# The story type, by its extension and by its header bytes alone.
run(update-mime-database ${prefix}/share/mime)
set(ENV{XDG_DATA_HOME} ${prefix}/share)
set(ENV{XDG_DATA_DIRS} /usr/share)
run(${prefix}/bin/pim --dev new ${SCRATCH}/story.pim en)
file(COPY_FILE ${SCRATCH}/story.pim ${SCRATCH}/story-without-extension)
foreach(file IN ITEMS story.pim story-without-extension)
    run(xdg-mime query filetype ${SCRATCH}/${file})
    expect_contains("${out}" "application/x-pim-zuzevuv" "xdg-mime on ${file}")
endforeach()

# The Debian package.
run(cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${SCRATCH}/package)
file(GLOB debs ${SCRATCH}/package/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package, found: ${debs}")
endif()
run(dpkg-deb -c ${debs})
foreach(file IN ITEMS
        ./usr/bin/pim ./usr/share/applications/pim-zuzevuv.desktop ./usr/share/mime/packages/pim-zuzevuv.xml
        ./usr/share/icons/hicolor/scalable/apps/pim-zuzevuv.svg ./usr/share/icons/hicolor/128x128/apps/pim-zuzevuv.png
        ./usr/share/pim-zuzevuv/appLib.vPref ./usr/share/pim-zuzevuv/haz/fr/actions.u8)
    expect_contains("${out}" "${file}" "package contents")
endforeach()
run(dpkg-deb -f ${debs} Depends)
expect_contains("${out}" "libqt6widgets6" "package dependencies")
file(REMOVE_RECURSE ${SCRATCH})
