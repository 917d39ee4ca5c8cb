/*
 * Turns a rating into a grade and presents it as text and sound, unless a replacement presentation
 * is set.
 */
#include "salon/review/review_score.h"

#include "character/audio_manager.h"
#include "salon/ui/ui_manager.h"

int ReviewScore::ConvertScoreToIndex(int score) {
  if (score == 5) return 2;
  if (score == 3) return 1;
  return 0;
}

void ReviewScore::ShowReviewAndPlaySFX(int score) {
  // The replacement receives the raw rating, not the grade, and nothing else is shown or played.
  if (Show()) {
    Show()(score);
    return;
  }
  const int grade = ConvertScoreToIndex(score);
  if (UIManager* ui = UIManager::Instance())
    if (EffectSystem* effects = ui->effectSystem.TryGet()) effects->ShowReviewText(grade);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(AudioClipType::ItemCondition, grade, false);
}
