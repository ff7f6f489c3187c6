# The cafe, a little later. Marisa has a question.

2501 Rex:
  ...and it was a coupon! For cat food! Then Sora marched me
  down two corridors, and when I asked what the theory was,
  she put a tongue depressor in my mouth!

2502 Marisa:
  It's a disgraceful use of a teaching post. And there are
  no Outer Skerries. You might have known that.

2503 Rex: emot 47
  She was so convincing about the gannets.

2504 Marisa: emot 41
  But suppose it had been true. Suppose that one day a match
  really were arranged. Would you go along with it?

2505 Rex: italic, emot 55
  She's asking the teapot. But she does want to know.

# He would refuse.

2507 Rex: emot 32
  Certainly not. My job was settled the day I was born, and
  my haircut went before a committee. I draw the line there.
  They could send all the boats they liked.

2508 Marisa: emot 44
  Good. That is the correct answer. Legally, I mean. Under
  the Act of 1840 you can't be made to, and I happen to know
  the paragraph by heart.

2509 Marisa: emot 47
  I looked it up some time ago, for general interest. I'm
  only relieved because you would be so bad at living on an
  island. Have the rest of my bun.

2510 Rex: emot 42
  You've never given me the rest of a bun in your life.

# He might agree.

2511 Rex: emot 37
  I suppose I might. Mother and Father were arranged, and
  they were very happy. And it would be restful to be of use
  just by turning up.

2512 Marisa: emot 42
  With a stranger? Because she was put next to you?

2513 Rex: emot 61
  One gets used to people. Marisa, you're spilling!

2514 Marisa: italic
  Yes, one does. I was put next to him, too.

# What Marisa is afraid of.

2515 Rex: emot 55
  What about you? You're the Queen's stepdaughter, so
  somebody is bound to have ideas for you as well. What
  would you do, if a boat came?

2516 Marisa: emot 45
  It needn't be a boat. That's what I keep thinking. It will
  be something perfectly reasonable. In two years I'll be at
  a university, and in three you'll be Warden, with a
  secretary to tell you you're late.

2517 Marisa:
  And he'll be properly qualified.

2518 Rex: emot 44
  He'll never put the same feeling into it.

2519 Marisa: emot 33
  Don't joke, Rex! We aren't even really related! Once we're
  grown up, nothing says we have to meet at all!

2520 Marisa: emot 60
  We'll write every week, and then every month, and then it
  will be a card. And one day I shall see you on a stamp and
  think, oh, he's changed his hair.

2521 Marisa:
  We meant to come back to this cafe, and nobody ever
  decided not to. That only took five weeks.

2522 Rex: emot 47
  Then let's decide. Fridays at four, this table, until one
  of us is dead. If you're at a university, I'll take the
  train. When anything happens to me, Marisa, it doesn't
  feel finished until I've told you.

2523 Marisa: emot 27
  You can't promise that. You have never caught a train in
  your life. You would end up at the coast.

2524 Rex: emot 55
  Then you'd come and get me, and that would count.

2525 Marisa: emot 42
  Every Friday? Even when we're forty, and busy?

2526 Rex: emot 37
  I'll have it put in the Warden's duties, between the
  bridges and the swans. Go on, write it down. I know you
  won't believe it until you have.

2527 Marisa: emot 46
  My diary only goes up to December. I shall have to put
  'and so on.' I've never put that before.

2528 Rex:
  It looks very well. Now drink up, the owner has started on
  the chairs. We're due in the school garden at eight, and
  Autumn has promised me a really big heap.

# The school garden, after the hunt. Mars goes home early.

2529 Mars:
  And that's the last heap gone. What's the score?

2530 Marisa:
  Twenty, in three casts. Mars twelve, Autumn eight.

2531 Rex:
  A record! And I'm still the right way up.

2532 Autumn:
  Twelve, my eye. Herded those off the playing field myself.
  Two of his were just standing near the fire.

2533 Marisa: emot 54
  They count. It was an unusually large fire. It has melted
  what was left of the sundial.

2534 Autumn: emot 27
  Show-off. Rematch, then. Tennis courts, right now, first
  to five. Mars? You listening?

2535 Mars: emot 60
  Not tonight, dear. Let's say that you won.

2536 Rex: emot 56
  Are you all right? You're as white as your collar.

2537 Mars: emot 47
  Only sleepy. I think I'll go home early. Autumn, see these
  two safely to their door for me, will you?

2538 Autumn: emot 41
  Sure. Since when do you let me win?

2539 Mars:
  It's a present. Good night, all.

2540 Rex: emot 45
  ...

2541 Marisa: emot 45
  ...

# Outside the Residence. Mars's surge is coming.

2542 Autumn:
  Right. That's your door. Now spill.

2543 Rex: emot 55
  I can't think what you mean.

2544 Autumn: emot 41
  Back there. You two gave Mars a look, and then you gave
  each other one. What do you know?

2545 Marisa: emot 61
  You saw that? Oh dear. I scanned him, Autumn. I did it as
  he was leaving, while his back was turned, and I know it's
  inexcusable. I did it once before, on the night of Glenn's
  test. He read 387 then.

2546 Rex:
  She told me, and we've had an eye on him ever since. We
  ought to have come to you. But it felt like passing around
  somebody's diary.

2547 Autumn:
  Five weeks, you sat on that. And tonight?

2548 Marisa: emot 45
  Four hundred and twelve. It went up by one while I was
  looking. A body can bear three hundred, and I don't
  understand how he was standing.

2549 Autumn: emot 26
  It's the surge. His magic piles up till it cooks him. Seen
  plenty. Never heard one with a number on.

2550 Rex: emot 47
  He did tell us, but he made it sound like a tiresome
  visitor. When he stayed home in September, he said it was
  to finish a skirt. I admired the skirt.

2551 Autumn:
  Made it in June. Keeps a few ready. Come on, Cardigan,
  you've got the books. Why's it keep coming back?

2552 Marisa: emot 42
  Magic has tides, like the harbor. Everybody's rises and
  falls. Rex and I never notice, because we have plenty of
  wall above the water.

2553 Marisa:
  Mars is slopping over the top at low tide. And now the
  tide is coming in.

2554 Marisa: emot 54
  High water is Thursday, the seventeenth. I make it four
  hundred and fifty. I worked it out under the first
  streetlamp, and checked it under all the rest.

2555 Rex: emot 61
  What will that do to him?

2556 Autumn: emot 42
  Won't kill him. Never has. ...Say it won't.

2557 Marisa:
  I don't think it will, this time. But it will be like
  being scalded from the inside, all day long.

2558 Rex: emot 47
  He has his pincushion. Perhaps that will be enough.

2559 Autumn: emot 27
  Wasn't in July. Took his homework over, and he'd bitten
  through a belt. Blamed the dog. Hasn't got a dog.

2560 Marisa: emot 60
  And I've had him out more than anyone. He kept asking for
  extra nights, and I knew the figure, and I wrote him in
  because it made the roster tidy.

2561 Rex: emot 41
  Couldn't Sora do something?

2562 Autumn: emot 54
  She's tried. Nothing's cut, so there's nothing to mend.

2563 Marisa:
  Fighting burns a little of it off, but... Oh. That's why
  he wanted the nights. He was bailing.

2564 Rex: emot 42
  If he has too much, why does he look so drained?

2565 Marisa: emot 54
  You try carrying a boiling pot around all day, full to the
  brim, and being charming.

2566 Autumn: emot 32
  Five years I've hauled ice for him. Never once asked how
  bad it gets, because he didn't want me to. Told him I was
  carrying it for the exercise.

2567 Rex: emot 47
  I'm sure he knew, and was grateful. But we've all been so
  tactful that he has had nobody to complain to. I think we
  should go and talk to him.

2568 Autumn: emot 26
  He'll smile. He'll say it's nothing, and fix your collar,
  and next thing you're out on the step.

2569 Marisa:
  Then I shall show him the figures. He ought to know what's
  coming, and if he'll only tell us where it hurts, there
  may be something we can do.

2570 Rex: emot 41
  It does mean telling him that you scanned him. He once hid
  behind a rosebush sooner than let you. He may be very
  angry, Marisa.

2571 Marisa: emot 47
  He'll have every right. I can bear that.

2572 Autumn: emot 32
  Ugh. Fine. Tomorrow. I'll drag him there myself.

2573 Marisa: emot 54
  Tomorrow morning, then. One, somewhere calm, which Rex
  will choose. Two, I confess. Three, we ask what he needs,
  and we wait until he answers. And four, no matter what he
  says, Autumn is not to shout.

2574 Marisa:
  Nor shake him, nor pick him up. I'm putting those down as
  four A and four B.

2575 Autumn: emot 27
  Why's there a rule just for me? I can be gentle. I'm
  gentle all the time. Who says I'm NOT?

2576 Marisa: emot 33
  That! That is exactly the sort of thing I mean!

2577 Autumn:
  That's just my voice! Somebody's got to yell at him! He'd
  stand there on fire and ask how your day was!

2578 Rex: emot 45
  Oh, please don't. It has been such a long week.

2579 Autumn:
  Well, what do I do, then? Just stand there?

2580 Marisa: emot 54
  Yes. Where he can see you. I have five weeks of notes on
  our fights, and whenever anything goes wrong, he looks to
  see where you are. He does it first, before he looks at
  the monster.

2581 Marisa:
  He won't listen to my figures unless you're there. I doubt
  that he would even stay in the room.

2582 Autumn: emot 61
  He does that? Always thought he was checking I hadn't got
  ahead of him.

2583 Marisa: emot 42
  It may be both. You do it too, you know. Tonight you
  looked around for him so often that you walked into a
  Sulk, and I believe that's why you only got eight. I
  didn't know which column to put it in.

2584 Marisa:
  And you have carried his scarf all the way from the
  garden. Folded. I didn't know that you could fold.

2585 Autumn: emot 30
  He dropped it. Going to strangle him with it.

2586 Rex: emot 43
  Why, Autumn! You're custard all the way through!

2587 Autumn: emot 29
  Say that again. Go on. Dolores has been wondering how many
  pieces a prince comes in. Give you a head start, since
  you're a friend. Five. Four.

2588 Rex: emot 41
  I think I hear the toaster. Good night!

2589 Autumn: emot 61
  Whoa. Didn't know he could move like that.

# Rex has fled. Autumn asks about the heroes' crystals.

2590 Autumn:
  Did he just lock it? You live there.

2591 Autumn: emot 44
  Heh. Custard. Did that on purpose, didn't he? So I'd have
  somebody to yell at.

2592 Marisa: emot 47
  I expect so. It's all right, I have the spare key.

2593 Autumn:
  Hang on, then. Something's bugging me. Those heroes of
  his. In the stories, Allen cuts a hill in half. Amy shoots
  down a thundercloud.

2594 Autumn:
  Can't do that on three hundred. I've tried.

2595 Autumn: emot 56
  So they had more than Mars. Way more. How come it never
  hurt them? How come they weren't all lying around biting
  belts?

2596 Marisa: emot 44
  That's a very good question. They didn't keep it in their
  bodies. Each had a crystal, which made them far stronger
  and held whatever was too much.

2597 Marisa:
  They were the best-guarded things in the kingdom. Between
  battles, each one had its own tower and a hundred
  soldiers. With one of those in his hand, Mars could read a
  thousand and never feel warm.

2598 Autumn: emot 30
  Well, why didn't you say? Hundred soldiers is nothing.
  Where's the nearest tower?

2599 Marisa: emot 41
  They shattered, Autumn, centuries ago. All of them, so far
  as anyone knows. There's only dust. I'm sorry.

2600 Autumn: emot 26
  Then find me one they missed. I'll do the rest.

# October 12.

2601:
  Saturday October 12, 2013

# The east wing. The cousins get ready to talk to Mars.

2602 Marisa:
  You've telephoned him? What exactly did you say?

2603 Rex:
  That we'd like a word at ten, in the Glasshouse, and that
  nobody has died. He said it sounded like a summons, and
  he'd wear the gray. Autumn is calling for him, in case he
  remembers an appointment.

2604 Marisa: emot 44
  Good. Then we shall find out what's wrong with him. I have
  nine questions, and she can hold him still.

2605 Marisa: emot 54
  But why the Glasshouse? There's nowhere to put papers.

2606 Rex: emot 55
  It's his favorite place, and he'd never raise his voice in
  front of the orchids. If I had to be asked what was the
  matter with me, I'd want some ferns around.

2607 Marisa: emot 47
  That's kind. I had been thinking of a room with one chair.
  You'll let me pick my moment to mention last night's Scan,
  won't you? I want to lead up to it.

# The Glasshouse. Mars says that he is fine, and learns that he was scanned.

2608 Rex:
  Good morning! What a nice surprise to find you both here,
  where I asked you to be.

2609 Autumn:
  Tried to leave by the window. Caught him by the hem.

2610 Marisa:
  What a pretty collar, Mars. Did you sleep well?

2611 Mars: emot 53
  Beautifully. Is this an ambush? I'd have brought buns.

2612 Rex: italic, emot 45
  Ten seconds. I had a whole speech about ferns.

2613 Mars: emot 54
  You're all looking at me as if I were a cracked teapot. I
  was tired last night. Today I feel fine.

2614 Rex: emot 61
  Really fine? With the surge only five days off?

2615 Mars: emot 42
  Now that you mention it, yes. Is that wrong of me?

2616 Marisa: emot 54
  It's improbable. By now you ought to have a fever, and
  pain in all the long bones.

2617 Mars: emot 52
  I'm so sorry to disappoint. I could manage a little cough,
  since you've come all this way.

2618 Autumn: emot 27
  Quit it. Said you were fine in March, and ten minutes
  later I had to drop you in the harbor.

2619 Mars: emot 46
  Well, yes. But this time it happens to be true!

2620 Marisa:
  It can't be. When you left us last night you were far over
  what a body can bear, and still climbing, and I checked it
  twice, so... Oh. I had meant to lead up to that.

2621 Mars: emot 26
  And how would you know what I was, last night? You scanned
  me. You waited until my back was turned.

2622 Rex: italic, emot 60
  The fern behind him is turning brown.

2623 Rex: emot 55
  She was frightened for you, Mars. We all were. If you're
  going to be cross, I knew about it too.

2624 Mars: emot 28
  Shut up! Who said she could look? Nasty, nosy, sneaking
  little spy! Nobody EVER asks! I hope her stupid notebook
  burns, and her stupid hair!

2625 Autumn: emot 47
  Hey. Peacock. Look at me. That's Marisa you're yelling at.
  You like her. Breathe out.

2626 Mars: emot 45
  Oh, no. Was that me? Marisa, your poor face.

2627 Mars:
  I do beg your pardon. I should have liked to be asked,
  that's all. I can't think where the rest came from.

2628 Marisa: emot 42
  No, I was wrong, and I'm sorry. May I... ask now?

2629 Mars: emot 52
  You may. From the left, please, it's my better side.

2630 Marisa: emot 61, snd_scan
  Scan! ...What? That can't be right.

2631 Rex: emot 56
  Is it very bad?

2632 Marisa: emot 27
  It's perfect. No fever, no swelling, no strain on the
  heart. He's in better health than I am.

2633 Marisa:
  And his magic has gone up again since last night! It's
  like finding a boiler with the needle off the dial, and a
  cat asleep on top of it. I object.

2634 Mars: emot 50
  I did say. But it's nice to be told by an expert.

# The Glasshouse, later. They find a theory for his tempers.

2635 Mars:
  That's four Scans. May I put my arms down?

2636 Autumn:
  No. Five years I've been hauling ice for you, every month.
  Thing like that doesn't just quit.

2637 Mars: emot 50
  Perhaps I've finally got the knack. I felt it starting
  last night, and said my little word, and the whole thing
  went. I had a bath afterward. A warm one!

2638 Rex: emot 55
  Then it's good news. Isn't it, Marisa?

2639 Marisa: emot 27
  It doesn't account for the fern. People who are perfectly
  well do not cook ferns.

2640 Mars:
  I shall buy them another. It was only one of my little
  tempers. They never stay long.

2641 Marisa: emot 42
  One of them? How many have there been?

2642 Mars: emot 56
  Oh, a handful. Why, does it matter?

2643 Marisa:
  I don't know yet. Tell me when, with dates.

2644 Mars: emot 45
  One doesn't keep a diary. I was vile to a tram conductor
  in August, and last month I told my own sewing machine
  that I hoped it would die. It frightens me, a bit. I never
  know what I'll say till I've said it.

2645 Autumn: emot 32
  Conductor was the sixteenth. Sewing machine was the
  eighteenth. July fifteenth, you threw a flan at me.
  Somebody keeps a diary.

2646 Mars:
  Autumn. You never told me you were watching for it.

2647 Marisa: emot 61
  But those are all within days of the surge, and so is
  this! The tempers come with the illness. They're a
  symptom, and the only one you have left.

2648 Marisa:
  Suppose your red and your blue don't wear off at the same
  time. One drops while the other's still high.

2649 Rex: emot 56
  So for a few days he's lopsided? Like going about all week
  in one boot?

2650 Mars: emot 50
  That would upset anybody. Then I'm not simply horrid?

2651 Mars: emot 40
  Oh! The spring concert, when I kicked the harp! That was
  the day after a surge! It all fits!

2652 Autumn: emot 30
  Lopsided. That's all it is. Still you in there, just
  tipped over. Ha! Could've saved myself a lot of lying
  awake. You owe me a flan.

2653 Mars: emot 46
  You did get most of that one, dear. It was only a matter
  of scraping.

2654 Marisa: emot 41
  It's just a theory, and it doesn't explain why nothing
  hurts. So I have two requests. One, go gently until the
  surge is over. Two, if anything changes, anything at all,
  tell us. Don't make me peek.

2655 Mars: emot 52
  I promise. I'll be as careful as an egg, and the moment I
  have anything to hide, you shall hear of it.

2656 Rex: emot 37
  Then let's all go and have some fun. It's Saturday.

# Tinder Street. Rex has the day to himself.

2657 Rex: italic
  Mars has taken Autumn to buy a fern, and Marisa's idea of
  fun was the library. So where shall I go?

# Rex goes to the park.

2659 Rex: italic, emot 37
  Heron Park. On a morning like this Ruby is sure to be out
  drawing, behind something.

# Heron Park. Ruby is drawing.

2660 Rex:
  Good morning, Ruby. I thought that tree had a tail.

2661 Ruby:
  Hello, Rex. Careful, you're standing on my greens.

2662 Rex: emot 55
  I beg their pardon. What are you drawing?

2663 Ruby: emot 47
  Only the heron. It's just to warm up my hand.

2664 Rex:
  May I see? I'll keep my thumbs to the edges.

2665 Rex: emot 40
  Ruby! He's wet! How do you make a pencil do wet?

2666 Ruby: emot 45
  Oh, don't. It's no good. His knees are all wrong.

2667 Rex: italic, emot 44
  She means it, too. I grew up among four hundred oil
  paintings, and not one ever looked about to sneeze.

2668 Rex:
  It's better than anything at Highmere. One can tell he's
  been standing there since dawn, and hasn't caught a thing,
  and is pretending he didn't want to.

2669 Ruby: emot 42
  You can see that? You're not just being royal?

2670 Rex:
  When I'm being royal I say 'most interesting.'

2671 Ruby: emot 44
  Then... there are more, if you'd like. I have six
  sketchbooks in this sweater.

2672 Rex: emot 37
  I did wonder about the corners. Yes, please.

# Six sketchbooks later. Ruby offers Rex a pencil.

2673 Rex:
  But there are hundreds! What are they all for?

2674 Ruby: emot 43
  For getting into the art college. You can study picture
  books there, for three whole years! I want to make one
  where somebody has horns, and you turn the page, and she's
  nice. And she's still nice at the end.

2675 Rex: emot 32
  I can think of some grown-ups who should be made to read
  it. Has anyone been unkind to you lately?

2676 Ruby: emot 54
  A man changed seats on the tram. But then Karen sat in his
  old one, and told me about ducks for nine stops.

2677 Rex: emot 41
  You would tell me, if it were worse than that?

2678 Ruby: emot 44
  Yes. But it's been a good month. Mostly yellow.

2679 Rex: emot 37
  Then I hope the rest of the year matches.

2680 Ruby: emot 54
  You should draw too. I have a spare pencil, and I've never
  had anyone to draw next to.

2681 Rex: italic, emot 55
  Keep calm. She doesn't know what she's asking. My last
  drawing master took one look at my bowl of fruit and went
  away to keep bees. Do I dare?

# Rex only watches.

2683 Rex: emot 47
  I'd better just watch. It's a matter of public safety.

2684 Ruby: emot 42
  Is this about the horse that was a table?

2685 Rex: emot 26
  The horse was my best period. I once drew my aunt for her
  birthday, and she doubled the guard.

2686 Ruby: emot 46
  Oh. I'll just move the pencil over here, then.

2687 Rex: emot 37
  Very wise. But I'm a first-rate audience. Do a big one,
  with everything in, and I'll hold the colors.

2688 Ruby:
  It takes hours. And I stick my tongue out.

2689 Rex: emot 44
  The same is true of opera, and I sat through that.

2690 Ruby: emot 41
  All right. I've never tried it with a face there...

# Rex tries drawing.

2691 Rex: emot 37
  Hand it over. I'll do a cat. How wrong can a cat go?

2692 Ruby: emot 44
  Oh, good, I love cats. I won't look till it's done.

# The cat.

2693 Ruby:
  Is it finished? Can I see? Can I... oh.

2694 Rex: emot 41
  You have it upside down. No, I'm sorry, you were right the
  first time. That's the smile.

2695 Ruby: emot 45, emot2 64
  Why does it have so many elbows? It's looking at me, Rex.
  It wants me to help it, and I can't...

2696 Rex: italic, emot 60
  I have frightened her to tears with a kitten.

2697 Rex: emot 47
  There, I've turned it over. It can't get out.

2698 Ruby:
  It's showing through the paper...

2699 Ruby: emot 46, emot2 -1
  Sorry. I of all people shouldn't cry at how somebody
  looks. I expect he's very nice.

2700 Rex:
  I doubt it. Can anything be done for me?

2701 Ruby: emot 41
  You could try looking at a cat. And start with circles.

2702 Rex: emot 37
  Look at one! Do you know, in all those years of lessons
  nobody suggested it. There's a fat one asleep on the
  boathouse steps. Circles, you say? Stand by.

# The second cat.

2703 Rex:
  There. Four legs, I counted twice. Be brave.

2704 Ruby: emot 38
  It's a cat! Or a loaf. But it's a happy loaf, and I would
  let it in the house!

2705 Rex: emot 47
  That's the best review I have ever had.

2706 Rex: italic
  She made me do the ears five times. She was really quite
  fierce about it, and never once said sorry.

2707 Rex: emot 37
  I'll retire at my peak. Would you do one of your big ones,
  with everything in? I'd love to see how.

2708 Ruby: emot 54
  It takes hours. You'd have to hand me the colors, and you
  can't call them all 'green.'

2709 Rex:
  Understood. Here's a green to be going on with.

# Heron Park at sunset. The finished picture.

2710 Ruby:
  There. It's done. You can put the colors down now.

2711 Rex: emot 38
  Oh, it's the whole day! There's the heron, and the man who
  lost his hat, and the back of a squirrel. Here's our tree,
  and me, with my mouth open. And look who's sitting next to
  me, with the horns!

2712 Ruby:
  I had to test the red somewhere. And the corner was full,
  so she moved in a bit.

2713 Rex: emot 47
  It's the best thing in it. I hope she'll stay there.

2714 Ruby: emot 54
  She's thinking about it. Rex, you've gone orange.

2715 Rex:
  So has everything. That's the sun going, and I can hear
  the first shutters. We forgot all about lunch.

2716 Rex: emot 37
  Thank you for letting me watch, Ruby. Get home safely, and
  don't lie awake over the heron's knees.

2717 Ruby: emot 44
  I fixed them. Good night, Rex. Good night, tree.

# Rex goes to play tennis.

2718 Rex: italic, emot 44
  Tennis. I have spent six weeks running away from things
  every night, and yesterday I took the school stairs
  without a rest. I believe I'm getting a calf muscle. It's
  time that Karen and I had another game.

# The tennis court. Karen is practicing alone.

2719 Karen:
  Ninety-eight! Ninety-nine! Oh, good shot, wall!

2720 Rex:
  Good morning, Karen. Who's winning?

2721 Karen: emot 54
  The wall, it's never missed once, only I was just
  wondering if it even likes tennis, or if it wants to be
  left alone and I keep on giving it things.

2722 Karen:
  Because from its side it's been handing me back the same
  ball for four years, really politely, and I keep going no,
  you have it, like Mom and my aunt with the check.

2723 Rex: italic, emot 47
  I used to wait for a gap. The trick is to run alongside
  for a bit, and then jump on.

2724 Rex: emot 40
  Then give it a rest, and play me! I challenge you!

2725 Karen: emot 61
  You? But the writing only just came off your head!

2726 Rex: emot 56
  Don't you notice anything different about me? I can run a
  whole street now. Are you afraid?

2727 Karen: emot 44
  A bit, for you! Okay, you can serve.

# After the match. Karen asks if she does her share, and then for something else.

2728 Rex:
  It went over! I hit it back! What's the score now?

2729 Karen: emot 46
  Um, there isn't one now. You lost. It was six-love,
  six-love, but some of the loves were really close.

2730 Rex: emot 45
  I've lost? When?

2731 Karen:
  About twenty minutes ago? Only you looked so happy, and
  you'd started grunting, so I kept going.

2732 Rex:
  So that last point, when I dived, and skinned both knees,
  and shouted 'For Orrery.' Orrery had lost by then.
  I was just lying on a tennis court, shouting.

2733 Karen: emot 54
  It was a good dive, though, and you are better, you went
  toward the ball nearly every time, but I think you should
  sit down because you've gone sort of ham-colored.

2734 Rex: emot 37
  Thank you. I'll just lie along this bench.

2735 Karen: emot 39
  Have half my orange! It's the half I didn't sit on.

2736 Rex:
  You're very good to the defeated.

2737 Karen:
  Hey, can I ask you a dumb thing? It's really dumb.

2738 Rex: emot 44
  Please do. I can't move my legs, so you'll have my full
  attention.

2739 Karen: emot 41
  Am I any use? At night, I mean, with the monsters. Do I do
  my share, or do I just sort of come along?

2740 Rex:
  Of course you do your share. You flattened two Gulpers on
  Wednesday, and you were only waving to Ruby. Whatever has
  brought this on?

2741 Karen: emot 47
  It's just Mars does six while I'm doing one, and Autumn's
  Autumn, and on Monday I went to the wrong park, and by the
  time I found you it was all finished.

2742 Karen:
  And everybody said never mind, so nicely, and I thought,
  oh, maybe it didn't make any difference.

2743 Rex: emot 61
  Karen, Monday was dreadful! It took twice as long, and
  Glenn fell in the lake. And without you talking, we could
  all hear what was in the bushes.

2744 Rex: emot 37
  Besides, Marisa has the figures. You've knocked down one
  in five of everything I've sent home. She underlined it,
  and she doesn't underline to be kind.

2745 Karen: emot 39
  One in five! With a line under! That's way more than you,
  you haven't knocked down any, you just stand at the back
  till it's safe and then go and pat them!

2746 Rex: emot 45
  Yes. That is the arrangement.

2747 Karen: emot 46
  That came out wrong. It's really good patting.

2748 Rex: emot 44
  No, it's quite true, and it's what a prince is brought up
  for. Other people do something difficult, and then I come
  along in a clean shirt and say a word over it, and the
  newspaper prints a picture of me.

2749 Rex:
  But at twenty I'll be Warden here, and I mean to do some
  of the difficult part myself. I've been walking around
  town making a list of what's broken.

2750 Karen: emot 54
  Is it a long list?

2751 Rex: emot 43
  Thirty-one pages! I've found a drain on Tinder Street that
  nobody has looked at since I was born!

2752 Karen:
  I never saw anybody so happy about a drain. What else does
  a Warden get to do?

2753 Rex: emot 37
  Everything that was dropped when the court left. There are
  roofs to mend, half the street lamps are out, and the
  Watch hasn't had new boots in ten years. I'm to have a
  desk, and a stamp that says Approved.

2754 Karen:
  And whatever you stamp, it happens?

2755 Rex: emot 56
  Sooner or later. Why, is there something you'd like?

2756 Karen: emot 39
  No! Well, sort of, it's only small, well, they start
  small, and you've got your drain to think of, but if there
  was ever some ink left over on the stamp-

2757 Rex: emot 44
  Karen, you're my very first petitioner. Take a deep
  breath, and come at it by the shortest way.

2758 Karen:
  Trees.

2759 Rex: emot 61
  One word? Are you feeling well?

2760 Karen:
  Lots of trees, not just our street, all over, so you could
  get from my house to the harbor in the shade, and big
  ones, for climbing, because my brothers have never fallen
  out of anything and it isn't natural.

2761 Rex: emot 47
  No. Every child should have the chance.

2762 Karen: emot 54
  I know it's no good till the monsters are gone, and they
  take ages, I'd be about forty. But would you plant them,
  one day? You can say if it's no.

2763 Rex: italic, emot 41
  I've seen the maps. This city is all hill and harbor, with
  a house on every inch between. And my family has promised
  it things before. What can I tell her?

# There is no room.

2765 Rex: emot 45
  I don't see how, Karen. There simply isn't room.

2766 Karen: emot 42
  Not even for thin ones?

2767 Rex:
  I'd have to knock down somebody's house. I don't want to
  promise you a forest and then not bring it.

2768 Karen: emot 47
  No, that's okay, I'd rather know. And there's still the
  places where ours were, so that's twenty-two.

2769 Rex: emot 37
  Those, at least, nobody has built on. I'll put them down
  on page thirty-two.

# Rex plans a park.

2770 Rex: emot 37
  Yes, and I know where. There's the old royal coach yard,
  ten acres with nothing in it but our coaches. We'll make a
  park. Limes all around, and chestnuts for falling out of,
  and a pond in the middle.

2771 Rex:
  And every path will come out at the same gate, so that
  whichever way you turn, it's correct.

2772 Karen: emot 38
  A park I can't get lost in! Oh, I bet I still can!

2773 Rex: emot 44
  I'm counting on you to try. It's going on page one, above
  the drain.

# They go back to playing.

2774 Karen: emot 39
  Come on, you're nearly your own color. One more set!

2775 Rex: emot 44
  Very well. But this time, tell me when it's over.

# Rex goes to see Zack.

2776 Rex: italic, emot 37
  The Copper Pot. Zack works Saturdays, and it's my turn to
  cook tonight, which he may be able to prevent.

# The Copper Pot. Zack takes his break.

2777 Rex:
  Hello, Zack. Is this a bad time?

2778 Zack:
  Rex. You eaten? No, it's a good time. Breakfast's gone
  home and lunch isn't up yet. I was about to take my break.
  What can I get started for you?

2779 Rex: emot 55
  Supper for two, to take home. Something I can't ruin.

2780 Zack: emot 40
  Stephan! Chicken and dumplings, two, in the crock!

2781 Stephan:
  I'm four feet away, Chef.

2782 Zack: emot 44
  Kitchen voice. It sticks. That'll be a while, so come and
  keep me company. Bring the bread.

2783 Rex: emot 37
  Gladly. Why is that lady shaking a spoon at me?

2784 Zack:
  That's waving. You're all they talk about in here.

2785 Rex: emot 55
  Ah. Well, I've been called most of it to my face.

2786 Zack: emot 61
  No, not like that. You didn't know? That stopped weeks
  ago. Nothing's been down her street at night since your
  club went through. She's put out a window box.

2787 Rex: emot 47
  That's mostly the others. I only do the last bit.

2788 Zack: emot 44
  I tell them. But I hear every table through that hatch.
  Used to be 'the prince,' like a hair in the soup. Now it's
  'our Rex.' They think you're too thin.

2789 Rex: emot 42
  I don't know what to do with that. I'd become rather good
  at being disliked. Is that why a man handed me a cabbage
  on the tram? I took it for a protest.

2790 Zack: emot 43
  That was his best cabbage! He told me about it. And the
  fish man says you're seven feet tall after dark. And table
  six heard you just give a monster a disappointed look, and
  it goes home to think things over.

2791 Rex: emot 45
  Oh, no. They'll be so let down when they meet me.

2792 Zack: emot 54
  They'll manage. People like to have somebody to talk about
  while they chew. I get a bit of it myself. There's a
  couple who come down from Highmere on the train, every
  other week, just for the dumplings.

2793 Rex: emot 61
  From Highmere? But that's hours each way!

2794 Zack: emot 30
  They bring cushions. And a man from the paper came in the
  spring and gave us five stars. Wanted to shake the old
  master's hand. I said I'd pass it on. I was in my school
  tie, so he took me for the busboy.

2795 Zack:
  It's nice to hear. But it's the same dumpling, talked
  about or not. You still have to get up and make it.

2796 Rex: emot 37
  Then I'll try to think of myself as a dumpling. It's
  better advice than I ever had at court.

2797 Zack: emot 54
  You could do worse. Watch your elbow, that's my history
  essay under the butter.

2798 Rex:
  So it is. One can see right through the Crystal War.

2799 Rex: emot 56
  Zack, when do you do it all? There's school, and the
  cafeteria, and here, and you bake for the club.

2800 Zack: emot 47
  Up at five for the stock. Class, cafeteria, class. Here
  till we shut, and all day Saturday. Homework goes in the
  gaps. Rice is one page of math.

2801 Zack:
  A roast is an essay. I fell behind in June, when it was
  all salads. And Sunday afternoons I sleep. It fits, so
  long as you don't hurry.

2802 Rex: emot 42
  It makes me want to lie down. What is it all for, if that
  isn't a rude question?

2803 Zack: emot 44
  There's a jar on the shelf over the stove. When it's full
  enough, I'm getting a place of my own.

2804 Rex: emot 37
  Your own restaurant! You've got it all picked out, haven't
  you? Tell me what it's like.

2805 Zack:
  Ten tables. Big window, no shutter on it. And it stays
  open late. So you could be walking home at midnight, cold,
  and you'd see a light, and there'd be soup. I've never
  seen that. I'd like to.

2806 Zack: emot 61
  Huh. It could happen, now. Would you come to the opening?

2807 Rex: italic, emot 55
  It may be ten years off, and a Warden's evenings aren't
  his own. Zack would believe me, too. Can I promise?

# Rex will try.

2809 Rex: emot 41
  I can't swear to it, so far ahead. But I'll try.

2810 Zack: emot 47
  That's all right. I'd sooner have a real maybe. I'll put a
  plate by, and I'll make it something that's better the
  second day, in case you're held up.

2811 Rex:
  I will try hard, you know. If there's a banquet, I could
  probably faint at it.

2812 Zack: emot 44
  I know you will. Finish your bread.

# Rex promises.

2813 Rex: emot 38
  I promise! I'll be on the step an hour early, and I'll
  bring my own scissors for the ribbon!

2814 Zack: emot 44
  No need for scissors. Just come hungry. I'll put you by
  the window, so you can watch it get dark.

# The order is ready.

2815 Stephan:
  Dumplings for two. Low oven, half an hour, lid on.

2816 Rex: emot 37
  Thank you, Stephan. Would a toaster do?

2817 Stephan:
  Chef, I don't want to give it to him.

2818 Zack: emot 44
  Let go, Stephan. Marisa's there. See you, Rex.

2819 Rex:
  Goodbye, Zack. I'll carry it like the crown.

# The east wing at night. Marisa has heard about the Lantern Dance.

2820 Marisa:
  There you are. I've only just got in myself.

2821 Rex:
  From the library? But it shuts at two on Saturdays.

2822 Marisa: emot 61
  Yes, they put us out. Linnet was there with two others,
  and they asked me about a question, and then we all went
  on studying at somebody's house. On the floor! Rex, I
  think I may have made some friends.

2823 Rex: emot 43
  Marisa, that's wonderful! And you weren't even in charge?
  Did they give you tea? Did you remember to let them get
  some of the answers wrong?

2824 Marisa: emot 44
  One each. It was agony. I'm going again on Tuesday.

2825 Rex: emot 55
  I'll try to manage without you. And did four people really
  talk about chemistry for a whole afternoon, or am I not
  cleared to hear the rest?

2826 Marisa: emot 27
  We did forty minutes of chemistry. The rest was the
  school's Lantern Dance. Who is asking whom, who would
  rather die, and whether one can wear green. It's on
  February fourteenth! That's four months off!

2827 Rex: emot 47
  Well, they don't get many treats here. And it must be
  rather fine, all those lanterns in the dark.

2828 Marisa: emot 26
  It is held at two in the afternoon, Rex, and has been for
  seventeen years. They draw the curtains.

2829 Rex: emot 44
  Then we had better get on with those monsters.

2830 Marisa: emot 56
  Quite. Has anybody mentioned it to you, at all? In
  passing? Anybody in the club, for instance?

2831 Rex: emot 61
  To me? I hadn't heard of it until a minute ago. Am I
  supposed to be doing something? At Highmere I was just
  handed a card with a duchess on it.

2832 Marisa: emot 54
  Here, people ask each other. And you are thought likely to
  be asked. There was a chart. I didn't draw it up, I merely
  corrected some of the percentages.

2833 Rex:
  There's a chart? Who's on it? Which way did you correct
  them?

2834 Marisa: emot 32
  That's confidential, and I wish I hadn't spoken. I only
  need to know for the schedule. If you're going, there is a
  suit to be let out, and shoes to be found.

2835 Rex: emot 41
  Even for you, that's a good deal of notice for shoes. And
  you have folded that scarf three times now. It's getting
  very small. Is something the matter?

2836 Marisa: emot 54
  No. Suppose somebody did ask you. What would you say?

2837 Rex: italic
  It's only for the schedule. So why isn't she breathing?

# It depends who asks.

2839 Rex: emot 37
  That would depend on who asked. I've done enough dancing
  with people because they were next. I'd want it to be
  somebody I would be sorry to hand back.

2840 Marisa: emot 44
  Yes. That's a very sound policy. One ought to have
  criteria. I shall put you down as 'depends,' and keep the
  whole day clear, in case it should turn out to be anybody.
  I may keep mine clear too, for symmetry.

# He would go with anyone.

2841 Rex: emot 37
  I'd say yes, of course. To whoever asked first.

2842 Marisa: emot 61
  Anyone at all? Just for being quick?

2843 Rex: emot 47
  Well, it must take such a lot of nerve. I'd hate to send
  somebody away disappointed.

2844 Marisa: emot 27
  And if someone else had been working up to it for months,
  and came second? You are not a tram, Rex.

2845 Rex:
  Then I'd be very sorry, and I'd fetch her a lemonade. But
  who would take months over it? It's only me. Was that the
  wrong answer?

2846 Marisa:
  It was not a test. I have made a note of your mark.

# They drop the subject.

2847 Marisa: emot 44
  Well, that's enough about February. We have the night off,
  and I have plugged in Turbo Turnip.

2848 Rex: emot 55
  On one condition. You're not to wait at the finish line
  and reverse over me.

2849 Marisa:
  It's within the rules. You may have the good controller
  and a lap's start. It won't help.

2850 Rex: emot 37
  Move over, then. I'm being the radish.

# October 17.

2851:
  Thursday October 17, 2013

# A dream. The heroes have bad news.

2852 Rex:
  There's the clock. Hello? Is anybody in?

2853 Rex: emot 38
  All three of you! Good evening, or whatever you have.

2854 Rex: italic
  That's funny. Allen has usually bellowed by now.

2855 Allen:
  Rex. Hello. You're looking... tall.

2856 Amy:
  Isn't he? And what a nice satchel. Is it new?

2857 Lloyd:
  We set you an errand. Make your report.

2858 Rex: italic, emot 56
  Amy is paying me compliments, and Lloyd has a bandage on
  his hand. What has been going on?

2859 Rex: emot 37
  Well, Marisa and I went to the prison, and you needn't
  worry. The men who killed my parents knew nothing about
  Homeward. They did it because the Crown ran away and left
  this city to the monsters.

2860 Rex:
  Their captain was never caught, but it wasn't me he was
  after. I can't say that I enjoyed finding out. Still, I
  did think you'd be relieved.

2861 Allen: emot 46
  We are! Ha! Splendid! Well, that's all. Good night!

2862 Rex: emot 42
  Allen, the end of your scarf is burned off. And none of
  you has looked me in the eye since I came.

2863 Amy: emot 61
  Allen! You said you'd tucked that in!

2864 Rex:
  Please tell me what's happened.

2865 Lloyd: emot 45
  We have failed you. We had the worst beast of the war
  cornered, and it broke past us, into the tear.

2866 Allen: emot 55
  The Bellwether. Horns like a ram, a church bell for a
  chest, and a furnace inside. It's headed for you.

2867 Rex: emot 30
  Well, let it come. We've been getting rather good.

2868 Amy: emot 27
  So were we, and it threw us over a barn. And that was
  before it had eaten. Tell him, Allen.

2869 Allen:
  I put my crystal down for one moment, to spit on my hands.
  It was on a very safe rock.

2870 Rex: emot 41
  It swallowed a crystal? One of THE crystals?

2871 Lloyd: emot 33
  Whole! It had the strength of fifty monsters, and now it
  has a hero's store of magic in its belly as well.

2872 Amy:
  It breathes fire as far as I can shoot. When it rings,
  your knees go. And blades bounce off, except at one crack
  in the bell, where the crystal shines through.

2873 Rex: emot 56
  When will it get here? And I don't suppose I could just
  run up and say Homeward, very nicely?

2874 Lloyd: emot 61
  Good heavens, boy, you would be ash! It must be beaten
  down to a hundred, like any other. As to when, so great a
  weight falls slowly. Expect it in a month.

2875 Rex: emot 60
  So it's my friends who'll have to stand in front of it.

2876 Allen: emot 32
  It is, and I'm sorry. Don't let them be brave one at a
  time. We tried that, and it flattened us one at a time.

2877 Rex: emot 55
  All together, then. Spread out, keep it turning, and aim
  for the crack. And I stay back until it's down.

2878 Amy: emot 56
  That's it exactly. Aren't you going to shout at us?

2879 Rex:
  I expect I shall when I wake up.

2880 Lloyd: emot 26
  Then take one thing more with you. That crystal belongs
  here. It must come home with the beast, every grain.

2881 Rex: emot 37
  We'll be very tidy. I'll take a dustpan.

2882 Allen: emot 27
  And hit it once from me. It ate the rock, too.

# The club room. Rex passes on the warning.

2883 Rex:
  ...so the Bellwether is due in a month. It's a sort of ram
  with a furnace in it, and it has eaten a hero's crystal.
  If you hear a bell, run and get the others.

2884 Ruby: emot 45
  A ram... Does it have to have horns? People were just
  starting to get used to mine.

2885 Sora: emot 54
  Fire, then. I'll order more burn dressings, and I'd like
  everybody in wool, please.

2886 Glenn: emot 36
  The beast that beat the three heroes! And I, Glenn, shall
  meet it in single combat! Think of the ballad!

2887 Rex: emot 33
  No! Nobody fights it alone. That was the whole message!

2888 Glenn: emot 35
  Relax, my liege. The bigger they are, the harder they fall
  on you. I'll just soften it up.

2889 Rex: emot 42
  I mean it, Glenn. If you run at this one, there won't be
  enough left for Sora to charge you for.

2890 Ruby: emot 47
  You've gone the same color as your hair, Glenn...

2891 Sora: emot 44
  Don't worry, Rex. When the time comes, I'll have him by
  the hood. I've been doing it since the sandbox.

2892 Glenn: emot 57
  It's why all my hoods are so long. No other legend has to
  put up with this.

# Autumn thinks of a use for the crystal.

2893 Autumn:
  Yeah, we heard. Big sheep, ate a rock. I'm busy watching
  this one. It's the seventeenth. Should be flat on the
  floor, and he's sitting there doing a hem.

2894 Mars: emot 50
  Isn't it lovely? The very top of the surge, and I went to
  every class and had two helpings of lunch. I never knew
  what a seventeenth looked like. It has weather!

2895 Autumn: emot 29
  Won't last. Hey, though. Crystals hold what a body can't,
  right? So there's your cure. We knock the sheep over, and
  you crawl down its throat and fetch it.

2896 Mars: emot 40
  A cure? For always? ...Crawl down its WHAT?

2897 Rex: emot 45
  Autumn, perhaps not today. Remember the fern.

2898 Autumn: emot 30
  Or follow it around with a shovel for a couple of days.
  Rinse it off. Wear it as a brooch.

2899 Mars: emot 28
  It's not FUNNY! It's never been funny! Come HERE!

2900 Rex:
  Mars, not over the table! You're treading on the kettle!

2901 Marisa: emot 47, emot2 62
  Well, that's the first time it has ever boiled.

2902 Autumn:
  Missed! Missed again! Ow. Hey, that's my ponytail!

2903 Mars:
  STAND STILL AND SEE HOW YOU LIKE IT!

# After the chase. Keeping a piece of the crystal is ruled out.

2904 Mars:
  I am perfectly calm! I was lopsided, and provoked!

2905 Autumn:
  Burned a hole in the Southern Ocean. Good arm, though.

2906 Rex: emot 47
  It was an old map. But could a crystal really help him?

2907 Marisa: emot 61
  Why, yes. It's what they were for. But it wouldn't stay,
  Rex. Rule three. Whatever is lodged in a monster goes home
  with it, like the traffic cone.

2908 Autumn: emot 27
  So we get it out first. Wasn't all joke. I've watched him
  bite through towels, and one good month doesn't fix that.
  We knock the thing down, Rex counts to fifty before he
  says it, and Dolores goes digging.

2909 Autumn:
  Don't even need the whole rock. Chip off a corner. Who's
  going to miss a corner?

2910 Marisa: emot 41
  A corner might do it. Even a splinter would hold a great
  deal. But it would have to be touching him all the time,
  and I don't... I wish you hadn't asked me.

2911 Rex: emot 55
  And all that while we'd be standing by a furnace that's
  getting its breath back. Lloyd did say every grain.

2912 Mars: emot 45
  How small a splinter? ...I only ask.

2913 Autumn: emot 54
  Lloyd's not the one who gets cooked every month. Give me a
  real reason. Worst that happens, it doesn't work and we
  throw it in the harbor. Right?

2914 Marisa: emot 26
  Wrong. One, a broken crystal might burst, with Mars
  attached. Two, it could grow into him. Three, it would
  soak up whatever he has too much of, and keep it. Nobody
  knows what comes of that. There's no book.

2915 Rex: emot 27
  Then it's no. Nobody keeps a piece, however small. I'm
  sorry, Mars, but I won't have it tried out on you.

2916 Mars: emot 52
  Of course not. I shouldn't dream of it. Besides, what is
  there to cure? I've never felt better.

2917 Marisa: emot 33
  Which is the other thing! The surge is today. You have
  never read so high, and you ought to be screaming, and you
  haven't had one twinge. It doesn't add up!

2918 Autumn: emot 61
  That high? Seen him black out on a lot less.

2919 Marisa: emot 47
  I don't mean to alarm anyone. I am glad, truly.

2920 Mars:
  Then couldn't we simply call it a present?

2921 Rex: emot 41
  I'm afraid she has never left one wrapped in her life.

2922 Marisa: emot 30
  I'll have the reason by New Year's. You watch.

# Mars has tickets.

2923 Mars:
  Your Highness, have you any plans for the afternoon?

2924 Rex: emot 47
  I was going to worry about a sheep.

2925 Mars: emot 30
  You can do that sitting down. Look what I have. 'Three
  Against the Dark,' at the Regal, today.

2926 Rex: emot 43
  The film about the heroes? With the real horses?

2927 Mars: emot 52
  And nine hundred costumes. I bought three tickets in a fit
  of hope, because I have never once been out on a
  seventeenth. I generally spend it in a tub of ice. Do
  come, and tell me who's got the wrong nose.

2928 Rex: italic, emot 55
  I've already spent all night with those three, and it
  wasn't restful. I ought to go home and draw up a plan. But
  he does look so hopeful.

# Rex accepts.

2930 Rex: emot 37
  I'd love to. The sheep can wait.

2931 Mars: emot 53
  There's my prince. You may hold my coat, and I'll nudge
  you when it's time to be moved.

# Rex declines, and gives in.

2932 Rex: emot 46
  It's very kind, but I think I'll say no. I see rather a
  lot of those three as it is. It would be like paying to go
  to work.

2933 Rex:
  And there's a plan to draw up, and the tea tin to count,
  and I've been meaning for some time to have a serious look
  at my socks.

2934 Mars: emot 45
  I see. I have been passed over for hosiery.

2935 Rex:
  That was only one of the reasons.

2936 Mars: emot 51
  No, no. I'll sit in the middle, with a coat each side.

2937 Rex: emot 56
  Mars, are you making your lip wobble on purpose?

2938 Mars: emot 50
  Only partly. Please, Rex? It's my first seventeenth.

2939 Rex: emot 33
  Oh, that isn't fair! You can't call me Rex in the middle
  of an argument! All right, I'll come!

2940 Rex: emot 47
  And I'm sorry. You finally get the day off, and I made you
  spend some of it begging.

2941 Mars: emot 53
  You did, and it creases the face. I expect I shall forgive
  you at about the second battle.

2942 Rex:
  I'll listen for it.

# The third ticket.

2943 Mars: emot 50
  That leaves one over. Would anybody care for it?

2944 Autumn:
  Pass. Got to go cut the burnt bit off my hair.

2945 Marisa:
  No, thank you. I've read the list of errors.

2946 Karen:
  I can't, the Regal wrote to my mom about the talking!

2947 Glenn:
  Alas, I asked out the popcorn girl. It's too soon.

2948 Ruby:
  Better not. The person behind me can never see...

2949 Sora:
  I'd like it, if it's only going to be left over.

2950 Mars: emot 53
  Sora! But of course you must have it. You shall sit in the
  middle, and His Highness can hold things.

2951 Rex: emot 37
  Good idea. We'll have a healer, if Mars goes off again.

2952 Sora:
  Yes. That's what I thought. I'll bring my bag.

# The Regal. A stranger has advice for Rex.

2953 Rex:
  It's enormous! And there's hardly anybody in it. Have we
  come on the wrong day?

2954 Sora: emot 56
  We're half an hour early, that's all. Haven't you ever
  been to a cinema, Rex? Where shall we sit?

2955 Mars: emot 50
  The early part is my fault. I was excited. Near the back,
  I think, where there's room for wings.

2956 Rex: emot 47
  Here, then. Oh. My seat has folded me up.

2957 Sora:
  Did it pinch you? Shall I have a look?

2958 Mars: emot 52
  He'll live, Sora, and you're off duty. Come and help me
  choose between sweet and salted.

2959 Rex: emot 37
  I'll stay and guard the coats. I believe I'm getting the
  upper hand of this chair.

2960 Man:
  (Psst. Young man. You, with your knees up.)

2961 Rex: emot 61
  What? No, nothing, Sora. You two go ahead.

2962 Man:
  (You're letting two young ladies fetch your popcorn?)

2963 Rex:
  (They wanted to. And as a matter of fact, one is-)

2964 Man:
  (Your sister. The pink one. I can always tell.)

2965 Rex: emot 45
  (You really can't, sir.)

2966 Man:
  (No? Then you've asked two girls to one picture, and it
  will end in tears. I've seen it. Sit up straight.)

2967 Rex: emot 27
  (They are both my friends, sir, and I don't believe that
  it's any business of yours.)

2968 Man:
  (Suit yourself. I'm just behind, if you want advice.)

2969 Rex:
  (Thank you. Do enjoy the film. It's that way.)

2970 Rex: italic, emot 26
  I can hear him unwrapping a toffee at me.

2971 Sora:
  What did that man want, Rex?

2972 Rex: emot 37
  He was worried about my posture, among other things. Oh,
  look, they're turning the lights down!

# The film.

2973 Venusian:
  Fools of the dry land! The sea is your ally no more!

2974 Allen:
  You would betray us, old friend? Then allow me to explain
  your error, briefly and clearly.

2975 Venusian:
  Too late, Allen! I have sold your harbor to the enemy, for
  a pearl the size of a pig!

2976 Lloyd:
  Uh-oh, fellows! Smells like this fish has gone bad! Lucky
  thing your old pal Lloyd brought his wacky hourglass!
  Whoops, I've sat on it again!

2977 Venusian:
  Then drown, all three of you! Rise, my waves!

2978 Venusian:
  ...I said, RISE, my waves!

2979 Amy:
  Oh, save me, brother! I am only gentle, patient Amy, and I
  have dropped my bow!

2980:
  Somebody just off the screen threw a bucket of water.

2981:
  It went on like that for two hours.

2982 Rex: italic
  Allen is reading his lines off his shield, and the
  Venusian has a wristwatch. The best actor in it is a
  horse. Lloyd must never, ever find out.

# After the film. It left out the Lantern Boy.

2983 Mars:
  Well? You've met them. Are they like that?

2984 Rex: emot 61
  They got the scarf right. But the Venusians were on our
  side to the end, and the real Amy would have shot that one
  before he'd finished dripping.

2985 Sora: emot 42
  I kept waiting for the Lantern Boy. Did I miss him, when I
  had my eyes shut?

2986 Rex: emot 26
  No, they left him out. There was a lantern in the cave
  scene, and I watched it closely. Just a lantern.

2987 Mars: emot 47
  They always do, and he's my favorite. He drops in on New
  Year's night, cross as a cat, when the war is all over. I
  suppose they can't think where to put him.

2988 Sora: emot 44
  'They pulled out his pins and they fed him on cake.' I
  sing that to patients. It's very sound treatment.

2989 Mars: emot 32
  Two hours, and not one pin! Not a crumb of cake!

2990 Mars:
  I've always supposed he was halfway through a fitting.
  Anybody would be cross, left pinned into a coat.

2991 Rex: emot 47
  I thought they were bowling pins. Marisa says that it's a
  misprint for 'pines.'

2992 Sora: emot 54
  I thought he was a hedgehog. But mostly I wanted to know
  what kind of cake it was.

2993 Mars: emot 50
  Lemon, I hope. Don't look, but we have an audience.

2994 Sora:
  It's Rex's man with the toffees. He's still watching us.

2995 Rex: emot 61
  Still? Did he see any of the film?

2996 Mars: emot 52
  One can't blame him. We had better costumes.

2997 Sora: emot 44
  Well, nobody got hurt, so I suppose I'll go home.

2998 Rex: emot 56
  Must you? Won't you both come back to my house?

2999 Mars: emot 54
  Let me think. I had set the rest of the day aside for
  groaning, so I'm free. And I'm told that the Residence has
  a mile of brocade that nobody has looked at in seventeen
  years. Yes, I accept.

3000 Sora:
  Me too? Then yes, please. I don't often see a house
  without being shown straight to the patient.
