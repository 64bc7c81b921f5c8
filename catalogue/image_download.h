// The download of the chosen image into data_dir through the download engine, with its
// progress on page 5, handing over to the restart countdown when the image is there.
#pragma once

// Cell click of the image list: the "安装此系统" column chooses the row's image.
void OnImageListButtonClicked(int row, int column);
// Balloon tip, page texts, the existing-file shortcut, the task and the wait for its end, the
// image check, then the countdown window (returns after it has closed).
void StartImageDownload();
// 时钟1 of MainWindow: shows the task's progress; stops itself when the task is complete, has
// failed or stopped, or has made no progress for five minutes. StartImageDownload then tells
// the user, sets the busy state back to idle and shows the image list again.
void OnDownloadPollTimer();
